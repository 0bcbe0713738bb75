#pragma once
// A clickable element. A click (a press and a release over the same button, or Click() from code)
// runs the handlers bound in content (a target object and a method name, called through
// Behaviour::ReceiveMessage), then those added from code, in the order they were added.
// Nothing runs while the button is not interactable: its own flag off, switched off, or under a
// group that is not interactable.
//
// Content fields: interactable (bool), onClick (list of {target: object path, method: name}).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FieldVisitor;
class GameObject;

// A handler bound in content: the method `method` on the behaviours of `target`.
struct ButtonBinding {
    Handle<GameObject> target;
    std::string method;

    void VisitFields(FieldVisitor& v);
};

class Button final : public Behaviour {
    ENGINE_COMPONENT(Button)
public:
    using Handler = std::function<void()>;

    bool GetInteractableFlag() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // The flag, the component's active state and the groups above all allow clicks.
    bool IsInteractable() const;

    // Returns an id for RemoveHandler.
    int AddHandler(Handler handler);
    void RemoveHandler(int id);
    void RemoveAllHandlers();
    void AddBinding(ButtonBinding binding) { m_bindings.push_back(std::move(binding)); }
    const std::vector<ButtonBinding>& Bindings() const { return m_bindings; }

    // Runs the handlers when interactable; returns whether it did.
    bool Click();

    // Held down by the pointer (the renderer tints it).
    bool IsPressed() const { return m_pressed; }
    void SetPressed(bool pressed) { m_pressed = pressed; }

    void OnDisable() override { m_pressed = false; }
    void VisitFields(FieldVisitor& v) override;

private:
    bool m_interactable = true;
    bool m_pressed = false;
    std::vector<ButtonBinding> m_bindings;
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextHandlerId = 1;
};

}  // namespace engine
