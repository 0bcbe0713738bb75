/*
 * Each ReadInput applies the events pushed since the last one, then plays the script lines that
 * are due. Both go through Apply, which changes the key sets, the pointer state and the joystick
 * direction that the getters report until the next read. Script lines stand in one queue, and a
 * walk or wait moves into m_underWay, where it holds back the rest until it is done. A pointer
 * press goes to the interface under it or, where there is none, to the on-screen joystick. An
 * explicit direction, from a joystick event or a walk, comes before that joystick's own.
 */
#include "engine/input/InputSystem.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyNames.h"
#include "engine/input/ObjectPath.h"
#include "engine/input/ScriptWalk.h"
#include "engine/platform/Log.h"
#include "engine/platform/QuoteInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

constexpr double WALK_LIMIT = 90.0;
constexpr double WAIT_LIMIT = 600.0;

// The script parser sets a limit only on waits, so a scripted walk gets the default.
double LimitOf(const InputEvent& event) {
    if (event.limit > 0.0) return event.limit;
    return event.kind == InputEvent::Kind::WALK ? WALK_LIMIT : WAIT_LIMIT;
}

bool TakesTime(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::WALK || kind == InputEvent::Kind::WAIT_SHOWN ||
           kind == InputEvent::Kind::WAIT_HIDDEN || kind == InputEvent::Kind::WAIT_TEXT;
}

std::string Where(const InputEvent& event) {
    return event.origin.empty() ? std::string() : event.origin + ": ";
}

uint64_t g_reads = 0;

}  // namespace

uint64_t InputSystem::ReadCount() {
    return g_reads;
}

void InputSystem::Push(InputEvent event) {
    m_immediate.push_back(std::move(event));
}

// Only the front of the queue is ever tested for its time. A line appended with an earlier time
// than those before it still waits for them.
void InputSystem::Schedule(std::vector<InputEvent> events) {
    m_scheduled.insert(m_scheduled.end(), std::make_move_iterator(events.begin()),
                       std::make_move_iterator(events.end()));
}

double InputSystem::FrameTime() const {
    // The engine sets the frame's clock before input is read: this is the frame's end time.
    return Time::UnscaledTime();
}

void InputSystem::ReadInput() {
    ++m_frame;
    // Only the down and up sets last for one read; m_held carries over until the key's release.
    m_down.clear();
    m_up.clear();
    m_pointerPressed = false;
    m_pointerReleased = false;

    std::vector<InputEvent> due;
    // The queue is emptied before its events are applied, so an event pushed meanwhile, say by a
    // button's handler, waits for the next read and leaves the loop's vector alone.
    due.swap(m_immediate);
    // A small tolerance absorbs the rounding of summed frame times.
    const double now = FrameTime() + 1e-6;
    for (const InputEvent& event : due) Apply(event);
    RunScheduled(now);
    if (m_joystick) m_joystick->RefreshView();
    // Last: what a button's handler asked during the read is asked again after it.
    ++g_reads;
}

void InputSystem::RunScheduled(double now) {
    // While a walk or wait is under way no later line runs, even if its own time has passed.
    if (m_underWay && !StepUnderWay(now)) return;
    while (!m_scheduled.empty()) {
        const InputEvent& next = m_scheduled.front();
        // With the last line done at 2.0, "+0.5" is due at 2.5. An absolute time is compared with
        // the clock directly.
        if ((next.relative ? m_lineDone + next.time : next.time) > now) return;
        // The event is moved out and popped before it runs, so `next` must not be used from here
        // on.
        InputEvent event = std::move(m_scheduled.front());
        m_scheduled.pop_front();
        if (TakesTime(event.kind)) {
            m_underWay = std::move(event);
            m_underWaySince = now;
            // A fresh steering state keeps anything of an earlier walk out of this one.
            m_walk = WalkSteering();
            // Done at once (a wait whose condition holds) or held: the lines after it wait.
            if (!StepUnderWay(now)) return;
            continue;
        }
        if (event.kind == InputEvent::Kind::SCREENSHOT) {
            if (m_screenshot)
                m_screenshot(event.name);
            else
                Log::Info(Where(event) + "screenshot " + event.name + ": no window, none taken");
        } else {
            Apply(event);
        }
        // Done means the time of this read, not the time written on the line. A chain of "+0"
        // lines can therefore run within a single read.
        m_lineDone = now;
    }
}

// Needs a line in m_underWay. `event` refers into it, so it must not be read after the reset
// below.
bool InputSystem::StepUnderWay(double now) {
    const InputEvent& event = *m_underWay;
    bool done = false;
    if (event.kind == InputEvent::Kind::WALK) {
        const GameObject* walker = PickByPath(m_engine->GetScene(), event.name);
        if (!walker) StopScript(Where(event) + "walk: no object named " + QuoteInput(event.name));
        // Checked every frame: in the window the mesh may come a few frames after the walk began.
        if (IsOffMesh(*m_engine, event.value, walker->GetTransform().GetPosition().y)) {
            char text[160];
            std::snprintf(text, sizeof text, "walk: (%g, %g) is off the navigation mesh; no walk gets there",
                          event.value.x, event.value.y);
            StopScript(Where(event) + text);
        }
        const std::optional<Vec2> direction = m_walk.Step(*m_engine, *walker, event.value, now);
        done = !direction;
        if (direction) {
            // Written again in each read, after the window's events: a pointer drag that cleared
            // the direction earlier in this read does not stop the walk.
            m_explicit = *direction;
            m_explicitFrame = m_frame;
        } else {
            // Arrival lets go of the stick; otherwise the last direction would keep steering the
            // object.
            m_explicit.reset();
        }
    } else {
        done = ConditionHolds(event);
    }
    if (done) {
        m_underWay.reset();
        m_lineDone = now;
        return true;
    }
    // Tested only after the condition, so a line that gets done in the very frame its limit passes
    // still counts as done.
    if (now - m_underWaySince > LimitOf(event)) Overdue(event, now);
    return false;
}

bool InputSystem::ConditionHolds(const InputEvent& event) const {
    const Scene& scene = m_engine->GetScene();
    if (event.kind == InputEvent::Kind::WAIT_TEXT) {
        // A text wait looks at every object the path matches, while the shown and hidden waits
        // look only at the one PickByPath chooses.
        for (const GameObject* object : FindByPath(scene, event.name))
            if (ShowsText(*object, event.text)) return true;
        return false;
    }
    const GameObject* object = PickByPath(scene, event.name);
    // An object that does not exist counts as hidden: "wait hidden" is done at once, and "wait
    // shown" goes on waiting for it to appear.
    const bool shown = object && IsShown(*object);
    return event.kind == InputEvent::Kind::WAIT_SHOWN ? shown : !shown;
}

void InputSystem::Overdue(const InputEvent& event, double now) {
    // snprintf cuts a message that would not fit, so a very long object name shortens the text and
    // does not overrun the buffer.
    char text[320];
    if (event.kind == InputEvent::Kind::WALK) {
        const GameObject* walker = PickByPath(m_engine->GetScene(), event.name);
        const Vec3 at = walker ? walker->GetTransform().GetPosition() : Vec3(0.0f);
        std::snprintf(
            text, sizeof text, "walk: %s did not reach (%g, %g) in %.1f s; it stands at (%.2f, %.2f)",
            QuoteInput(event.name).c_str(), event.value.x, event.value.y, now - m_underWaySince, at.x, at.z);
    } else {
        std::snprintf(text, sizeof text, "wait: %s still not %s after %.1f s", QuoteInput(event.name).c_str(),
                      event.kind == InputEvent::Kind::WAIT_SHOWN    ? "shown"
                      : event.kind == InputEvent::Kind::WAIT_HIDDEN ? "hidden"
                                                                    : "showing its text",
                      now - m_underWaySince);
    }
    StopScript(Where(event) + text);
}

void InputSystem::StopScript(const std::string& error) {
    // The run stops here: nothing of the script is left to play.
    m_underWay.reset();
    // Events pushed by the window stay in their own queue; only the script is dropped.
    m_scheduled.clear();
    throw std::runtime_error(error);
}

void InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::JOYSTICK:
            // Each axis is clamped by itself, so (1, 1) stays as it is, with a length of about
            // 1.41.
            if (event.value == Vec2(0.0f))
                m_explicit.reset();
            else
                m_explicit = glm::clamp(event.value, Vec2(-1.0f), Vec2(1.0f));
            // The stamp lets pointer events later in this same read leave the direction alone;
            // those of later reads clear it.
            m_explicitFrame = m_frame;
            break;
        case InputEvent::Kind::KEY_DOWN: {
            const std::string key = CanonicalKeyName(event.name);
            if (key.empty()) break;
            // A repeated key down while the key is held adds nothing to m_down, and a key up
            // without a hold adds nothing to m_up. If "Space" goes down and up within one read,
            // GetKeyDown and GetKeyUp are both true and GetKey is false.
            if (m_held.insert(key).second) m_down.insert(key);
            break;
        }
        case InputEvent::Kind::KEY_UP: {
            const std::string key = CanonicalKeyName(event.name);
            if (m_held.erase(key) > 0) m_up.insert(key);
            break;
        }
        case InputEvent::Kind::POINTER_DOWN:
            PointerDown(event.value);
            break;
        case InputEvent::Kind::POINTER_MOVE:
            PointerMove(event.value);
            break;
        case InputEvent::Kind::POINTER_UP:
            PointerUp(event.value);
            break;
        case InputEvent::Kind::TAP:
            Tap(event);
            break;
        case InputEvent::Kind::PAUSE:
        case InputEvent::Kind::RESUME:
            m_engine->SetPaused(event.kind == InputEvent::Kind::PAUSE);
            break;
        case InputEvent::Kind::WALK:
        case InputEvent::Kind::WAIT_SHOWN:
        case InputEvent::Kind::WAIT_HIDDEN:
        case InputEvent::Kind::WAIT_TEXT:
        case InputEvent::Kind::SCREENSHOT:
            // Script lines: RunScheduled takes them.
            break;
    }
}

UiSystem* InputSystem::Ui() const {
    return m_engine->GetSystem<UiSystem>();
}

// Null means either that nothing was hit or that the interface hit has no button at or above it.
// PointerDown asks IsPointerOverUi first to tell the two apart.
Button* InputSystem::ButtonAt(const Vec2& point) const {
    UiSystem* ui = Ui();
    if (!ui) return nullptr;
    const UiHit hit = ui->Raycast(point, JOYSTICK_LAYER);
    // The press goes to the first button at or above the element hit (a label on a button).
    for (const Transform* t = hit ? &hit.object->GetTransform() : nullptr; t; t = t->GetParent())
        if (Button* button = FindUi<Button>(t->GetGameObject())) return button;
    return nullptr;
}

void InputSystem::PointerDown(const Vec2& point) {
    // A second press without a release first ends the old one at its last point, which can click
    // the button held there. This must come before m_pointer is overwritten.
    if (m_pointerHeld) PointerUp(m_pointer);
    // Set before the test below, because IsPointerOverUi casts its ray at m_pointer.
    m_pointer = point;
    m_pointerHeld = true;
    m_pointerPressed = true;
    if (IsPointerOverUi()) {
        Button* button = ButtonAt(point);
        if (button && button->IsInteractable()) {
            button->SetPressed(true);
            m_pressedButton = HandleOf(*button);
        }
        // A press on interface stops here even without a usable button, so it never starts the
        // joystick.
        return;
    }
    if (m_joystick && m_joystick->IsActiveAndEnabled()) {
        m_joystick->Model().Begin(point);
        m_pointerOnJoystick = true;
        if (m_explicitFrame != m_frame) m_explicit.reset();
    }
}

void InputSystem::PointerMove(const Vec2& point) {
    m_pointer = point;
    if (m_pointerOnJoystick && m_joystick) {
        m_joystick->Model().Move(point);
        if (m_explicitFrame != m_frame) m_explicit.reset();
    }
}

void InputSystem::PointerUp(const Vec2& point) {
    // The move comes first, so the joystick gets the final point before its model is ended.
    PointerMove(point);
    m_pointerHeld = false;
    m_pointerReleased = true;
    if (m_pointerOnJoystick && m_joystick) m_joystick->Model().End();
    m_pointerOnJoystick = false;
    if (Button* pressed = m_pressedButton.Get()) {
        pressed->SetPressed(false);
        // The press is cleared before Click, so a handler run by it finds the press already over.
        // A release away from the button clears it without a click.
        m_pressedButton.Reset();
        if (ButtonAt(point) == pressed) pressed->Click();
    }
}

void InputSystem::Tap(const InputEvent& event) {
    // A tap on a hidden button presses nothing, as a finger would.
    GameObject* object = PickByPath(m_engine->GetScene(), event.name);
    UiRect* rect = object ? FindUi<UiRect>(*object) : nullptr;
    const std::string where = Where(event);
    // Tested before `rect`, which is also null for a missing object, so each case gets its own
    // message.
    if (!object) throw std::runtime_error(where + "tap: no object named " + QuoteInput(event.name));
    if (!rect) throw std::runtime_error(where + "tap: " + QuoteInput(event.name) + " is not a UI object");
    const Vec2 centre = rect->ScreenBox().Center();
    // Press and release fall in one read and go through the raycast like a finger's, so whatever
    // covers the centre takes the tap. A pointer already held is released first.
    PointerDown(centre);
    PointerUp(centre);
}

bool InputSystem::IsPointerOverUi() const {
    UiSystem* ui = Ui();
    return ui && ui->Raycast(m_pointer, JOYSTICK_LAYER);
}

// Apply stores canonical names, so the name asked for is converted the same way. An unknown key
// reads false, since Apply skips names that convert to nothing.
bool InputSystem::GetKey(std::string_view name) const {
    return m_held.contains(CanonicalKeyName(name));
}
bool InputSystem::GetKeyDown(std::string_view name) const {
    return m_down.contains(CanonicalKeyName(name));
}
bool InputSystem::GetKeyUp(std::string_view name) const {
    return m_up.contains(CanonicalKeyName(name));
}

// An explicit direction wins even while the on-screen joystick is switched off.
Vec2 InputSystem::JoystickDirection() const {
    if (m_explicit) return *m_explicit;
    if (m_joystick && m_joystick->IsActiveAndEnabled()) return m_joystick->Model().Direction();
    return Vec2(0.0f);
}

// Only the registered joystick can clear itself; if another has taken its place, the call changes
// nothing. Ending the drag keeps a later joystick from being moved by a press that it never saw
// begin.
void InputSystem::ClearJoystick(Joystick* joystick) {
    if (m_joystick == joystick) {
        m_joystick = nullptr;
        m_pointerOnJoystick = false;
    }
}

}  // namespace engine
