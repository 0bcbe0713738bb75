// The immediate-mode frame opens only for a tool that asks for it, and its lists go with it.

#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "engine/imgui/ImmediateUi.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

namespace {

class Tool : public Behaviour {
    ENGINE_COMPONENT(Tool)
public:
    void Update() override {
        ImmediateUi* ui = Engine::Current().GetSystem<ImmediateUi>();
        if (!ui || !ui->OpenFrame()) return;
        ImGui::Begin("tool");
        ImGui::TextUnformatted("drawn");
        ImGui::End();
    }
};

TEST(ImmediateUiTest, AFrameOpensOnlyForAToolThatDrawsAndEndsWithIt) {
    Engine engine;
    InstallEngineSystems(engine);
    ImmediateUi& ui = *engine.GetSystem<ImmediateUi>();
    ui.MakeCurrent();
    const int framesBefore = ImGui::GetFrameCount();

    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(ui.GetDrawData(), nullptr);
    EXPECT_FALSE(ui.OpenFrame()) << "outside the frame's stages";

    GameObject* tool = engine.GetScene().CreateObject("tool");
    tool->AddComponent<Tool>();
    // A new ImGui window lays itself out unseen in its first frame.
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    ASSERT_NE(ui.GetDrawData(), nullptr);
    EXPECT_GT(ui.GetDrawData()->TotalVtxCount, 0);
    EXPECT_FALSE(ui.IsFrameOpen());

    tool->SetActive(false);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(ui.GetDrawData(), nullptr) << "the last tool's lists are not drawn again";
    ui.MakeCurrent();
    EXPECT_EQ(ImGui::GetFrameCount() - framesBefore, 2) << "only the tool's frames were opened";
}

}  // namespace
