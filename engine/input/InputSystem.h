#pragma once
// Input for the frame, read at stage 1 from one event queue that the window and the input script
// both fill. Events pushed by the window apply at the next frame; scheduled (script) events at
// the first frame whose game time reaches theirs.
//
// Pointer presses go through the UI raycast: a press and a release over the same interactable
// button click it; a press on no ray-blocking interface (the "Joystick" layer does not count)
// starts the floating joystick. Keys are down, held or up by SDL name. A joystick event sets the
// direction directly: it holds until "0 0", or until the pointer drives the joystick in a later
// frame; within its own frame it wins over the pointer. Pausing and resuming (the window's
// minimise and restore, or a script's lines) reach the behaviours' pause callbacks here, at stage 1.
//
// Scheduled lines run in their order (see InputScript.h): a walk steers the joystick every frame
// until it arrives, a wait holds the lines after it until its condition holds, and either stops
// the run (std::runtime_error naming its line) when its limit passes first.

#include "engine/EngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptWalk.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MathTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Button;
class Joystick;
class UiSystem;

class InputSystem final : public EngineSystem {
public:
    static constexpr std::string_view JOYSTICK_LAYER = "Joystick";

    explicit InputSystem(Engine& engine) : m_engine(&engine) {}

    // An event from the window, applied at the next frame.
    void Push(InputEvent event);
    // Timed events (an input script), after those already scheduled.
    void Schedule(std::vector<InputEvent> events);
    // Takes a script's screenshot lines (the window) when they run, before the lines after them
    // are applied; without one they are logged and skipped.
    using ScreenshotHandler = std::function<void(const std::string& name)>;
    void SetScreenshotHandler(ScreenshotHandler handler) { m_screenshot = std::move(handler); }
    size_t PendingCount() const { return m_immediate.size() + m_scheduled.size() + (m_underWay ? 1 : 0); }

    // Stage 1. Throws std::runtime_error for a tap whose object does not exist, and for a walk
    // or wait past its limit.
    void ReadInput() override;

    // Keys by SDL name, for this frame.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // The keys that went down this frame, by their canonical names (usually none).
    const std::unordered_set<std::string>& KeysDown() const { return m_down; }
    // Counts every frame's input read by any input system of the process: what was read from
    // one frame's keys may be kept until this changes.
    static uint64_t ReadCount();

    // The pointer, in canvas points.
    const Vec2& PointerPosition() const { return m_pointer; }
    bool IsPointerHeld() const { return m_pointerHeld; }
    bool PointerPressedThisFrame() const { return m_pointerPressed; }
    bool PointerReleasedThisFrame() const { return m_pointerReleased; }
    // The pointer is over interface that blocks rays, the joystick's layer aside.
    bool IsPointerOverUi() const;

    // The joystick's direction before snapping: the explicit one, else the on-screen joystick's.
    Vec2 JoystickDirection() const;
    // The on-screen joystick that presses drive (the Joystick component sets itself).
    void SetJoystick(Joystick* joystick) { m_joystick = joystick; }
    void ClearJoystick(Joystick* joystick);

private:
    void RunScheduled(double now);
    // Steps the walk or wait under way; true once it is done.
    bool StepUnderWay(double now);
    bool ConditionHolds(const InputEvent& event) const;
    [[noreturn]] void Overdue(const InputEvent& event, double now);
    [[noreturn]] void StopScript(const std::string& error);
    void Apply(const InputEvent& event);
    void PointerDown(const Vec2& point);
    void PointerMove(const Vec2& point);
    void PointerUp(const Vec2& point);
    void Tap(const InputEvent& event);
    Button* ButtonAt(const Vec2& point) const;
    UiSystem* Ui() const;
    // The game time of the frame being read (the clock moves on after input).
    double FrameTime() const;

    Engine* m_engine;
    std::vector<InputEvent> m_immediate;
    std::deque<InputEvent> m_scheduled;
    // The line under way and when it began; the time the last line was done.
    std::optional<InputEvent> m_underWay;
    double m_underWaySince = 0.0;
    WalkSteering m_walk;
    double m_lineDone = 0.0;
    ScreenshotHandler m_screenshot;

    std::unordered_set<std::string> m_held;
    std::unordered_set<std::string> m_down;
    std::unordered_set<std::string> m_up;

    Vec2 m_pointer{0.0f};
    bool m_pointerHeld = false;
    bool m_pointerPressed = false;
    bool m_pointerReleased = false;
    Handle<Button> m_pressedButton;
    bool m_pointerOnJoystick = false;

    Joystick* m_joystick = nullptr;
    std::optional<Vec2> m_explicit;
    int64_t m_frame = 0;
    int64_t m_explicitFrame = -1;
};

}  // namespace engine
