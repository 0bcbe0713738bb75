/*
 * Decides whether a button can be clicked and passes a click on. Click first sends each binding's
 * method name to the behaviours of its target object, then runs the handlers added in code. The
 * bindings and the interactable flag are visited as fields; the handlers are not.
 */
#include "engine/ui/Button.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroup.h"

namespace engine {

void ButtonBinding::VisitFields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("method", method);
}

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) m_pressed = false;
}

bool Button::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && GroupStateOf(GetGameObject()).interactable;
}

int Button::AddHandler(Handler handler) {
    // Ids count up and are not reused after a removal, so an old id does not remove a newer
    // handler.
    const int id = m_nextHandlerId++;
    m_handlers.emplace_back(id, std::move(handler));
    return id;
}

void Button::RemoveHandler(int id) {
    std::erase_if(m_handlers, [id](const auto& h) { return h.first == id; });
}

void Button::RemoveAllHandlers() {
    m_handlers.clear();
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // Handlers may change the lists or destroy this button; work from copies and a handle.
    const Handle<Button> self = HandleOf(*this);
    const std::vector<ButtonBinding> bindings = m_bindings;
    const auto handlers = m_handlers;
    for (const ButtonBinding& binding : bindings) {
        GameObject* target = binding.target.Get();
        if (!target) continue;
        bool handled = false;
        // The first behaviour that accepts the message ends the search, so one binding is handled
        // by at most one of them.
        for (Behaviour* behaviour : target->GetComponents<Behaviour>()) {
            if (behaviour->ReceiveMessage(binding.method)) {
                handled = true;
                break;
            }
        }
        if (!handled)
            Log::Error("button '" + (self ? GetGameObject().GetName() : std::string("?")) + "': '" +
                       target->GetName() + "' has no method '" + binding.method + "'");
    }
    for (const auto& [id, handler] : handlers) {
        // Checked before each handler, because the one before may have destroyed the button; the
        // rest are then skipped.
        if (!self) break;
        handler();
    }
    return true;
}

void Button::VisitFields(FieldVisitor& v) {
    v.Field("interactable", m_interactable);
    v.Field("onClick", m_bindings);
}

}  // namespace engine
