#pragma once
// Draws the engine's immediate-mode tool screens (ImmediateUi's last closed frame) with Dear
// ImGui's OpenGL 3 backend, at the interface's scale and where its pointer lands (the reference
// 1080x1920 space exactly fills a 9:16 window).
// The context, its frames and its input stay with ImmediateUi; this only renders. The backend
// is bound to one context: it is set up on the first frame that has one and torn down with the
// drawer, which must go before the engine does.

struct ImGuiContext;

namespace engine {
class Engine;
}

namespace engine::render {

class ImGuiDrawer {
public:
    ImGuiDrawer() = default;
    ~ImGuiDrawer();
    ImGuiDrawer(const ImGuiDrawer&) = delete;
    ImGuiDrawer& operator=(const ImGuiDrawer&) = delete;

    // Draws the last frame's widgets over what is in the framebuffer; returns the draw calls.
    int Draw(const Engine& engine, int width, int height);

private:
    void Shutdown();

    ImGuiContext* m_context = nullptr;
};

}  // namespace engine::render
