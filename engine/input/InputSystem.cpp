#include "engine/input/InputSystem.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Every object of the tree, depth first, in the order the interface draws them.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject(), out);
}

// The objects named by "A/B/C": a C below a B below an A, each at any depth, in tree order.
std::vector<GameObject*> MatchPath(const std::vector<GameObject*>& roots, std::string_view path) {
    std::vector<std::string_view> names;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::vector<GameObject*> all;
    for (GameObject* root : roots) Collect(*root, all);
    std::vector<GameObject*> matches;
    for (GameObject* object : all) {
        if (object->GetName() != names.back()) continue;
        // Walk up for the earlier names, nearest first.
        const GameObject* below = object;
        bool found = true;
        for (size_t i = names.size() - 1; found && i-- > 0;) {
            found = false;
            for (const Transform* t = below->GetTransform().GetParent(); t; t = t->GetParent()) {
                if (t->GetGameObject().GetName() == names[i]) {
                    below = &t->GetGameObject();
                    found = true;
                    break;
                }
            }
        }
        if (found) matches.push_back(object);
    }
    return matches;
}

// Shown: active, and not faded out by the groups above it.
bool IsShown(const GameObject& object) {
    return object.ActiveInHierarchy() && GroupStateOf(object).alpha > 0.0f;
}

}  // namespace

void InputSystem::Push(InputEvent event) {
    m_immediate.push_back(std::move(event));
}

void InputSystem::Schedule(std::vector<InputEvent> events) {
    m_scheduled.insert(m_scheduled.end(), std::make_move_iterator(events.begin()),
                       std::make_move_iterator(events.end()));
    std::stable_sort(m_scheduled.begin(), m_scheduled.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

double InputSystem::FrameTime() const {
    // The engine sets the frame's clock before input is read: this is the frame's end time.
    return Time::UnscaledTime();
}

void InputSystem::ReadInput() {
    ++m_frame;
    m_down.clear();
    m_up.clear();
    m_pointerPressed = false;
    m_pointerReleased = false;

    std::vector<InputEvent> due;
    due.swap(m_immediate);
    // A small tolerance absorbs the rounding of summed frame times.
    const double now = FrameTime() + 1e-6;
    while (!m_scheduled.empty() && m_scheduled.front().time <= now) {
        due.push_back(std::move(m_scheduled.front()));
        m_scheduled.pop_front();
    }
    for (const InputEvent& event : due) Apply(event);
    if (m_joystick) m_joystick->RefreshView();
}

void InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::JOYSTICK:
            if (event.value == Vec2(0.0f))
                m_explicit.reset();
            else
                m_explicit = glm::clamp(event.value, Vec2(-1.0f), Vec2(1.0f));
            m_explicitFrame = m_frame;
            break;
        case InputEvent::Kind::KEY_DOWN: {
            const std::string key = CanonicalKeyName(event.name);
            if (key.empty()) break;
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
    }
}

UiSystem* InputSystem::Ui() const {
    return m_engine->GetSystem<UiSystem>();
}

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
    if (m_pointerHeld) PointerUp(m_pointer);
    m_pointer = point;
    m_pointerHeld = true;
    m_pointerPressed = true;
    if (IsPointerOverUi()) {
        Button* button = ButtonAt(point);
        if (button && button->IsInteractable()) {
            button->SetPressed(true);
            m_pressedButton = HandleOf(*button);
        }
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
    PointerMove(point);
    m_pointerHeld = false;
    m_pointerReleased = true;
    if (m_pointerOnJoystick && m_joystick) m_joystick->Model().End();
    m_pointerOnJoystick = false;
    if (Button* pressed = m_pressedButton.Get()) {
        pressed->SetPressed(false);
        m_pressedButton.Reset();
        if (ButtonAt(point) == pressed) pressed->Click();
    }
}

void InputSystem::Tap(const InputEvent& event) {
    const Scene& scene = m_engine->GetScene();
    const std::vector<GameObject*> matches = MatchPath(scene.RootObjects(), event.name);
    // The first shown match, else the first active one, else any: a tap on a hidden button
    // presses nothing, as a finger would.
    GameObject* object = nullptr;
    for (GameObject* m : matches)
        if (!object && IsShown(*m)) object = m;
    for (GameObject* m : matches)
        if (!object && m->ActiveInHierarchy()) object = m;
    if (!object && !matches.empty()) object = matches.front();
    UiRect* rect = object ? FindUi<UiRect>(*object) : nullptr;
    const std::string where = event.origin.empty() ? std::string() : event.origin + ": ";
    if (!object) throw std::runtime_error(where + "tap: no object named '" + event.name + "'");
    if (!rect) throw std::runtime_error(where + "tap: '" + event.name + "' is not a UI object");
    const Vec2 centre = rect->ScreenBox().Center();
    PointerDown(centre);
    PointerUp(centre);
}

bool InputSystem::IsPointerOverUi() const {
    UiSystem* ui = Ui();
    return ui && ui->Raycast(m_pointer, JOYSTICK_LAYER);
}

bool InputSystem::GetKey(std::string_view name) const {
    return m_held.contains(CanonicalKeyName(name));
}
bool InputSystem::GetKeyDown(std::string_view name) const {
    return m_down.contains(CanonicalKeyName(name));
}
bool InputSystem::GetKeyUp(std::string_view name) const {
    return m_up.contains(CanonicalKeyName(name));
}

Vec2 InputSystem::JoystickDirection() const {
    if (m_explicit) return *m_explicit;
    if (m_joystick && m_joystick->IsActiveAndEnabled()) return m_joystick->Model().Direction();
    return Vec2(0.0f);
}

void InputSystem::ClearJoystick(Joystick* joystick) {
    if (m_joystick == joystick) {
        m_joystick = nullptr;
        m_pointerOnJoystick = false;
    }
}

}  // namespace engine
