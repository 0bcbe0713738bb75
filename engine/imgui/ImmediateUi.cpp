#include "engine/imgui/ImmediateUi.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/InputSystem.h"

#include <imgui.h>

#include <limits>

namespace engine {

namespace {
// Restores whichever context was current, so several engines (tests) can each own one.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : m_previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(m_previous); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* m_previous;
};
}  // namespace

ImmediateUi::ImmediateUi(Engine* engine) : m_engine(engine) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout files next to the program
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(REFERENCE_WIDTH, REFERENCE_HEIGHT);
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // Build the font atlas now: a headless frame needs it as much as a drawn one.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::SetCurrentContext(previous ? previous : m_context);
}

ImmediateUi::~ImmediateUi() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    if (m_frameOpen) {
        ContextScope scope(m_context);
        ImGui::EndFrame();
    }
    ImGui::DestroyContext(m_context);
    ImGui::SetCurrentContext(previous == m_context ? nullptr : previous);
}

void ImmediateUi::SetPointer(const Vec2& position, bool down) {
    m_direct = true;
    m_pointer = position;
    m_down = down;
}

void ImmediateUi::ReleasePointer() {
    m_direct = true;
    m_pointer = Vec2(-std::numeric_limits<float>::max());
    m_down = false;
}

void ImmediateUi::MakeCurrent() const {
    ImGui::SetCurrentContext(m_context);
}

ImDrawData* ImmediateUi::GetDrawData() const {
    if (!m_hasDrawData) return nullptr;
    ContextScope scope(m_context);
    return ImGui::GetDrawData();
}

bool ImmediateUi::WantsPointer() const {
    // With no tool drawn, no widget lies under the pointer.
    if (!m_hasDrawData && !m_frameOpen) return false;
    ContextScope scope(m_context);
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImmediateUi::OpenFrame() {
    if (m_frameOpen) return true;
    if (!m_inFrame) return false;
    BeginFrame(m_frameDelta);
    return true;
}

void ImmediateUi::BeginFrame(float deltaSeconds) {
    if (m_frameOpen) EndFrame();
    // Widgets are submitted from behaviours without a handle to us: leave our context current.
    ImGui::SetCurrentContext(m_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    io.MousePos = ImVec2(m_pointer.x, m_pointer.y);
    io.MouseDown[0] = m_down;
    ImGui::NewFrame();
    m_frameOpen = true;
}

void ImmediateUi::EndFrame() {
    if (!m_frameOpen) return;
    ImGui::SetCurrentContext(m_context);
    ImGui::Render();
    m_frameOpen = false;
    m_hasDrawData = true;
}

void ImmediateUi::ReadInput() {
    // Installed after the input system, so its pointer is this frame's.
    if (!m_direct && m_engine)
        if (const InputSystem* input = m_engine->GetSystem<InputSystem>()) {
            const Vec2 canvas = input->PointerPosition();
            m_pointer = Vec2(canvas.x, REFERENCE_HEIGHT - canvas.y);
            m_down = input->IsPointerHeld();
        }
    m_frameDelta = Time::UnscaledDeltaTime();
    m_inFrame = true;
}

void ImmediateUi::Draw() {
    m_inFrame = false;
    // Last frame's lists must not be drawn again once the tools stop.
    if (!m_frameOpen) m_hasDrawData = false;
    EndFrame();
}

}  // namespace engine
