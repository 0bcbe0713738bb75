#pragma once
// A Dear ImGui context for immediate-mode tool screens, headless or windowed. As an engine
// system it reads the pointer in the input stage; a behaviour that draws a tool asks for the
// frame (OpenFrame) from its per-frame callback and submits widgets, and the draw stage closes
// it, leaving the frame's draw data for the window's renderer. A frame nobody asks for costs
// nothing. Coordinates are those of the 1080x1920 reference resolution with ImGui's
// orientation (origin top left, y down); the renderer scales them to the window. The engine's
// input speaks canvas points (origin bottom left, y up) and is turned over on the way in.
//
//   if (auto* ui = engine.GetSystem<ImmediateUi>(); ui && ui->OpenFrame()) ImGui::SliderFloat(...);

#include "engine/EngineSystem.h"
#include "engine/scene/MathTypes.h"

struct ImGuiContext;
struct ImDrawData;

namespace engine {

class Engine;

class ImmediateUi final : public EngineSystem {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    // With an engine, the pointer follows the engine's InputSystem (when it has one) until
    // SetPointer takes over.
    explicit ImmediateUi(Engine* engine = nullptr);
    ~ImmediateUi() override;
    ImmediateUi(const ImmediateUi&) = delete;
    ImmediateUi& operator=(const ImmediateUi&) = delete;

    // The pointer as of the next frame: a position in reference coordinates and the primary
    // button. From then on the engine's input no longer moves it (tests drive it directly).
    void SetPointer(const Vec2& position, bool down);
    // The pointer leaves the screen (no hover).
    void ReleasePointer();
    const Vec2& PointerPosition() const { return m_pointer; }
    bool PointerDown() const { return m_down; }

    // Opens this frame's ImGui frame if no tool has yet; true when widgets may be submitted
    // (between the input stage and the draw stage).
    bool OpenFrame();
    bool IsFrameOpen() const { return m_frameOpen; }
    // Makes this context ImGui's current one (the renderer's backend calls need it).
    void MakeCurrent() const;
    ImGuiContext* Context() const { return m_context; }
    // The last drawn frame's lists, or nullptr when no tool drew in it.
    ImDrawData* GetDrawData() const;
    // True when ImGui wants the pointer (it is over a widget or dragging one).
    bool WantsPointer() const;

    // Opens and closes a frame by hand (tests without an engine loop); the stages call these.
    void BeginFrame(float deltaSeconds);
    void EndFrame();

    void ReadInput() override;
    void Draw() override;

private:
    Engine* m_engine;
    ImGuiContext* m_context = nullptr;
    bool m_direct = false;
    Vec2 m_pointer{-1.0f, -1.0f};
    bool m_down = false;
    bool m_frameOpen = false;
    // Between the input and draw stages, with the delta the frame will open with.
    bool m_inFrame = false;
    float m_frameDelta = 0.0f;
    bool m_hasDrawData = false;
};

}  // namespace engine
