/*
 * Opens an SDL window with a GL context, feeds its events to the engine and draws each frame
 * through an off-screen target. The constructor undoes its own steps when one fails, since a
 * destructor does not run for an object that was not fully built; Teardown serves both paths. The
 * world and UI drawers share one texture cache, so they are built after it and released before it.
 * Render ties a frame together: sizes, a piece of work for the next scene, the world, the UI, the
 * tools, then the copy to the window and the swap.
 */
#include "engine/render/GameWindow.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/content/TemplatePreload.h"
#include "engine/content/TemplateStage.h"
#include "engine/render/ImGuiDrawer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/ViewCamera.h"
#include "engine/render/Window.h"
#include "engine/render/WindowFit.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string>

namespace engine::render {

namespace {
// Set as the constructor's last step and cleared first in the destructor, so Active returns no
// half-built window.
GameWindow* g_active = nullptr;
const float CLEAR_COLOR[4] = {0.62f, 0.72f, 0.84f, 1.0f};

// The display's usable area (without panels and docks), or 0 x 0 when SDL cannot tell.
WindowSize UsableArea(SDL_Window* window) {
    // A null window or a failed lookup (negative index) falls back to display 0.
    const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return {};
    return {area.w, area.h};
}

SDL_Window* OpenWindow(const WindowOptions& options, bool gles) {
    // The second attempt must not inherit attributes from the first. SDL reads them when it
    // creates the window and context, so they are set beforehand.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const WindowSize size = FitWindow({options.width, options.height}, UsableArea(nullptr));
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The title bar and borders take their share of the area too, once the window has them.
    int top = 0, left = 0, bottom = 0, right = 0;
    // Borders can be asked for once the window exists; if SDL cannot tell them, the first size
    // stands. With a 1920 x 1040 area, a 30-pixel title bar and no other border, the second fit
    // works with 1920 x 1010.
    if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        WindowSize area = UsableArea(window);
        area.width -= left + right;
        area.height -= top + bottom;
        const WindowSize fitted = FitWindow(size, area);
        if (fitted.width != size.width || fitted.height != size.height) {
            SDL_SetWindowSize(window, fitted.width, fitted.height);
            // The first centring was worked out for the old size.
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    return window;
}
}  // namespace

GameWindow::GameWindow(const WindowOptions& options) {
    if (g_active) throw WindowError("a game window is already open");
    // Unasked, SDL would fall back to an invisible off-screen surface (after the Wayland probe
    // complains on stderr): without a display we say so ourselves.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw WindowError("no display to open a window on (DISPLAY is not set); use --headless");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("no display to open a window on (") + SDL_GetError() +
                          "); use --headless");
    // DISPLAY may be set and still not usable, in which case SDL can settle on one of its
    // invisible drivers. A driver named in SDL_VIDEODRIVER is respected, even an invisible one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no display to open a window on; use --headless");
    }
    // Desktop GL 3.3 core first, GLES 3.0 second. A window is tied to the attributes it was
    // created with, so a failed context discards the window as well; after two failures m_window
    // is null.
    for (bool gles : {false, true}) {
        m_window = OpenWindow(options, gles);
        if (!m_window) continue;
        m_context = SDL_GL_CreateContext(m_window);
        if (m_context) break;
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (!m_window) {
        // Copied before the subsystem shuts down, which may change SDL's error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot open an OpenGL 3.3 or GLES 3 window (" + error + ")");
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    try {
        m_frame = std::make_unique<FrameTarget>();
        m_textures = std::make_unique<TextureCache>();
        m_world = std::make_unique<WorldDrawer>(*m_textures);
        m_ui = std::make_unique<UiDrawer>(*m_textures);
        m_imgui = std::make_unique<ImGuiDrawer>();
        m_stage = std::make_unique<TemplateStage>();
    } catch (...) {
        // Members not yet made are null, and resetting them does nothing.
        Teardown();
        throw;
    }
    RefreshSize();
    g_active = this;
}

GameWindow::~GameWindow() {
    g_active = nullptr;
    Teardown();
    // The last subsystem out releases SDL's own state (its D-Bus connection among it).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void GameWindow::Teardown() {
    // Copies nobody took go first, while the engine they were built for is still there.
    m_stage.reset();
    // GL objects go while their context is still current.
    m_imgui.reset();
    m_ui.reset();
    m_world.reset();
    m_textures.reset();
    m_frame.reset();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GameWindow* GameWindow::Active() {
    return g_active;
}

// The two pairs differ on high-DPI screens: 1280 x 720 points at a scale of 2 are 2560 x 1440
// pixels.
void GameWindow::RefreshSize() {
    SDL_GetWindowSize(m_window, &m_windowWidth, &m_windowHeight);
    SDL_GL_GetDrawableSize(m_window, &m_drawableWidth, &m_drawableHeight);
}

// Empties SDL's queue in one call; a quit request does not cut the loop short, so events behind it
// still reach the input.
void GameWindow::PollEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine.RequestQuit();
        // Going to the background is the app pausing: the game saves what it keeps on pause. It
        // goes through the input, as an input script's pause does, so both take one path.
        const bool background =
            event.type == SDL_APP_WILLENTERBACKGROUND ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
        const bool foreground =
            event.type == SDL_APP_DIDENTERFOREGROUND ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED);
        if (InputSystem* input = engine.GetSystem<InputSystem>(); input && (background || foreground)) {
            InputEvent pause;
            pause.kind = background ? InputEvent::Kind::PAUSE : InputEvent::Kind::RESUME;
            input->Push(std::move(pause));
        }
        // Done before Translate, so a click queued behind a resize is mapped with the new size.
        if (event.type == SDL_WINDOWEVENT) RefreshSize();
        // Pointer points are canvas points of the window as it is now.
        if (UiSystem* ui = engine.GetSystem<UiSystem>())
            ui->SetScreenSize(
                Vec2(static_cast<float>(m_drawableWidth), static_cast<float>(m_drawableHeight)));
        m_input.Translate(event, engine,
                          ScreenMapping{m_windowWidth, m_windowHeight, m_drawableWidth, m_drawableHeight});
    }
}

// Stops at the first picture the cache lacks, so a call loads at most one; the next call passes
// over it once the cache holds it.
bool GameWindow::WarmNextPicture() {
    for (const TemplatePreload* preload : TemplatePreload::Live())
        for (const std::string& picture : preload->Pictures())
            if (!m_textures->Holds(picture)) {
                m_textures->Get(picture);
                return true;
            }
    return false;
}

// The search starts from the first template at each call and relies on Stage returning false for
// those that need no work.
bool GameWindow::StageNextTemplate() {
    for (const TemplatePreload* preload : TemplatePreload::Live())
        for (const TemplateRef& ref : preload->GetTemplates())
            if (m_stage->Stage(ref)) return true;
    return false;
}

// The short-circuit || sets both the order and the limit of one piece: with two pictures and one
// template to prepare, frames 1 and 2 load, frame 3 stages and frame 4 warms the world.
// m_worldWarmed then stays set for the window's lifetime, so a later preload repeats just the
// first two steps.
void GameWindow::PrepareNextScene(const ViewCamera& camera) {
    if (TemplatePreload::Live().empty()) return;
    if (WarmNextPicture() || StageNextTemplate() || m_worldWarmed) return;
    m_world->Warm(camera);
    m_worldWarmed = true;
}

void GameWindow::Render(Engine& engine) {
    RefreshSize();
    m_frame->Begin(m_drawableWidth, m_drawableHeight);
    const ViewCamera camera = CurrentView(engine, m_drawableWidth, m_drawableHeight);
    // Runs with the off-screen target bound, so whatever warming draws lands there and the clear
    // below wipes it.
    PrepareNextScene(camera);
    glClearColor(CLEAR_COLOR[0], CLEAR_COLOR[1], CLEAR_COLOR[2], CLEAR_COLOR[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_world->Draw(camera);
    m_drawCalls = m_world->LastDrawCalls();
    m_drawCalls += m_ui->Draw(engine, camera, m_drawableWidth, m_drawableHeight);
    m_drawCalls += m_imgui->Draw(engine, m_drawableWidth, m_drawableHeight);
    // Present fills the back buffer, which the swap then shows; swapping first would show the
    // picture a frame late.
    m_frame->Present();
    SDL_GL_SwapWindow(m_window);
}

}  // namespace engine::render
