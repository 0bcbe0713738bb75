#include "engine/render/ImGuiDrawer.h"

#include "engine/Engine.h"
#include "engine/imgui/ImmediateUi.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

namespace engine::render {

ImGuiDrawer::~ImGuiDrawer() {
    Shutdown();
}

void ImGuiDrawer::Shutdown() {
    if (!m_context) return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(m_context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::SetCurrentContext(previous);
    m_context = nullptr;
}

int ImGuiDrawer::Draw(const Engine& engine, int width, int height) {
    const ImmediateUi* ui = engine.GetSystem<ImmediateUi>();
    if (!ui) return 0;
    ImDrawData* data = ui->GetDrawData();
    if (!data || data->CmdListsCount == 0 || data->DisplaySize.x <= 0.0f || data->DisplaySize.y <= 0.0f)
        return 0;
    // The backend is built for desktop GL (it sets the polygon mode, which GLES lacks).
    if (!epoxy_is_desktop_gl()) return 0;

    ImGuiContext* previous = ImGui::GetCurrentContext();
    if (m_context != ui->Context()) {
        Shutdown();
        ui->MakeCurrent();
        if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
            Log::Error("the immediate-mode tools cannot be drawn: no OpenGL loader");
            ImGui::SetCurrentContext(previous);
            return 0;
        }
        m_context = ui->Context();
    }
    ui->MakeCurrent();
    ImGui_ImplOpenGL3_NewFrame();
    // The backend sizes its viewport and projection from these. The tools' pointer is the
    // interface's canvas point turned over against the reference height, so the canvas's bottom
    // left is the tools' (0, 1920): show that same window onto the tools' space.
    if (const UiSystem* interface = engine.GetSystem<UiSystem>()) {
        const float scale = interface->ScaleFactor();
        const Vec2 canvas = Vec2(static_cast<float>(width), static_cast<float>(height)) / scale;
        data->DisplayPos = ImVec2(0.0f, ImmediateUi::REFERENCE_HEIGHT - canvas.y);
        data->DisplaySize = ImVec2(canvas.x, canvas.y);
        data->FramebufferScale = ImVec2(scale, scale);
    } else {
        data->FramebufferScale = ImVec2(static_cast<float>(width) / data->DisplaySize.x,
                                        static_cast<float>(height) / data->DisplaySize.y);
    }
    int calls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i) calls += data->CmdLists[i]->CmdBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(data);
    ImGui::SetCurrentContext(previous);
    return calls;
}

}  // namespace engine::render
