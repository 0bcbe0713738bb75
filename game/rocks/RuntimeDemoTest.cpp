/*
 * Creates one rock generator at start, then draws a borderless window of sliders on each update
 * and feeds their values back. Each slider begins from the generator's current value, so the
 * generator holds the only copy of the state and changes made elsewhere show up too.
 */
#include "game/rocks/RuntimeDemoTest.h"

#include "engine/Engine.h"
#include "engine/imgui/ImmediateUi.h"
#include "engine/scene/GameObject.h"
#include "game/rocks/RockGenerator.h"

#include <imgui.h>

namespace TRUV {

namespace {

// One unlabelled slider at row `row`; returns the value it leaves.
float Slider(const char* id, int row, float value, float min, float max) {
    // Rows are placed by absolute position: row 2 starts at y = 20 + 2 * 30 = 80.
    ImGui::SetCursorPos(
        ImVec2(RuntimeDemoTest::SLIDER_X,
               RuntimeDemoTest::SLIDER_Y + RuntimeDemoTest::SLIDER_STEP * static_cast<float>(row)));
    ImGui::SetNextItemWidth(RuntimeDemoTest::SLIDER_WIDTH);
    // An empty format shows no text and leaves the value unrounded.
    ImGui::SliderFloat(id, &value, min, max, "", ImGuiSliderFlags_NoRoundToFormat);
    return value;
}

}  // namespace

void RuntimeDemoTest::Start() {
    RockGenerator* generator = RockGenerator::GetInstance(GetGameObject().GetScene());
    m_generator = engine::HandleOf(generator);
    generator->Initialize();
}

void RuntimeDemoTest::Update() {
    RockGenerator* g = m_generator.Get();
    // Nothing is drawn once the generator is gone, or without a running engine and an open
    // interface frame.
    if (!g || !engine::Engine::HasCurrent()) return;
    engine::ImmediateUi* ui = engine::Engine::Current().GetSystem<engine::ImmediateUi>();
    if (!ui || !ui->OpenFrame()) return;

    const float fontSize = ImGui::GetFontSize();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    // Room for six rows plus equal margins: 140 wide and 40 + 150 + 20 = 210 high.
    ImGui::SetNextWindowSize(
        ImVec2(SLIDER_X * 2 + SLIDER_WIDTH, SLIDER_Y * 2 + SLIDER_STEP * 5 + SLIDER_HEIGHT));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // The frame is the font plus twice the padding: pad it out to the slider's height.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4.0f, (SLIDER_HEIGHT - fontSize) * 0.5f));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin("##rock-demo", nullptr, flags)) {
        // The cast drops the fraction, so only the slider's right end, exactly 1, selects the
        // second type.
        const int type = static_cast<int>(Slider("##type", 0, static_cast<float>(g->GetType()), 0.0f, 1.0f));
        if (type != static_cast<int>(g->GetType())) {
            g->StoreType(static_cast<ERockType>(type));
            g->UpdateMeshes();
        }
        const int density =
            static_cast<int>(Slider("##density", 1, static_cast<float>(g->GetDensity()), 1.0f, 150.0f));
        // Comparing whole numbers skips the step while the slider moves within one count: 120.2
        // and 120.9 are both 120.
        if (density != g->GetDensity()) {
            g->StoreDensity(density);
            g->UpdateDensities();
        }
        // These setters run on each drawn frame; they ignore unchanged values, so an idle slider
        // causes no rebuild.
        g->SetRadius(Slider("##radius", 2, g->GetRadius(), 1.0f, 5.0f));
        g->SetAsymmetry(Slider("##asymmetry", 3, g->GetAsymmetry(), -1.0f, 1.0f));
        g->SetWave(Slider("##wave", 4, g->GetWave(), 0.0f, 1.0f));
        g->SetDecentralize(Slider("##decentralize", 5, g->GetDecentralize(), 0.0f, 1.0f));
    }
    // End has to be called whatever Begin returned, and the pop count must match the three pushes
    // above.
    ImGui::End();
    ImGui::PopStyleVar(3);
}

}  // namespace TRUV
