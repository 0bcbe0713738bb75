#pragma once
// The SDL window with its OpenGL 3.3 core (or GLES 3) context and everything drawn in it: the
// world, the UI, the immediate-mode tools. One frame is PollEvents, the engine's step, Render.
// Sizes: the window in screen points, the drawable in pixels (larger on high-DPI screens).

#include "engine/render/FrameTarget.h"
#include "engine/render/SdlInput.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {
class Engine;
class TemplateStage;
}  // namespace engine

namespace engine::render {

class TextureCache;
class WorldDrawer;
struct ViewCamera;
class UiDrawer;
class ImGuiDrawer;
struct WindowOptions;

// There is no display, or it cannot give us an OpenGL context.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameWindow {
public:
    // Throws WindowError when no window can be opened.
    explicit GameWindow(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window open now, or nullptr.
    static GameWindow* Active();

    // Reads the window's events into the engine's input; closing the window asks the engine to quit.
    void PollEvents(Engine& engine);
    // Draws the engine's scene, its interface and its tool screens, and shows them.
    void Render(Engine& engine);

    int DrawableWidth() const { return m_drawableWidth; }
    int DrawableHeight() const { return m_drawableHeight; }
    const FrameTarget& Frame() const { return *m_frame; }
    // Draw calls of the last frame.
    int LastDrawCalls() const { return m_drawCalls; }

private:
    void RefreshSize();
    // Loads one picture a live preload names that the cache lacks: the scene after the one
    // showing then draws its sprites without decoding and uploading them in its first frame.
    // False when there was none to load.
    bool WarmNextPicture();
    // Builds ahead one template a live preload names that has no copy yet, for the scene after
    // the one showing to take instead of building it in its first frames. False when none is left.
    bool StageNextTemplate();
    // While a preload shows (the splash), does one piece of the next scene's first-frame work a
    // frame: a picture, a template's copy, then once the driver's first use of the world's
    // programs. Runs before the frame is cleared.
    void PrepareNextScene(const ViewCamera& camera);
    // Releases the drawers, the GL context, the window and the video subsystem, in that order.
    void Teardown();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    int m_drawableWidth = 0;
    int m_drawableHeight = 0;
    int m_drawCalls = 0;
    bool m_worldWarmed = false;
    std::unique_ptr<FrameTarget> m_frame;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<WorldDrawer> m_world;
    std::unique_ptr<UiDrawer> m_ui;
    std::unique_ptr<ImGuiDrawer> m_imgui;
    std::unique_ptr<TemplateStage> m_stage;
    SdlInput m_input;
};

}  // namespace engine::render
