#pragma once
// A component with the engine's callbacks. The scene calls only the callbacks a class overrides
// (found at compile time when the component is added), so idle behaviours cost nothing per frame.

#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in its hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return m_activeAndEnabled; }

    // Lifetime, in the order the scene calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Trigger contacts, reported with the other collider (hence its object, tag and components).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // A method called by name (animation events, buttons bound in content). Returns whether
    // this behaviour has a method of that name.
    virtual bool ReceiveMessage(std::string_view /*method*/) { return false; }

    enum Callback : uint32_t {
        CALLBACK_START = 1u << 0,
        CALLBACK_FIXED_UPDATE = 1u << 1,
        CALLBACK_UPDATE = 1u << 2,
        CALLBACK_LATE_UPDATE = 1u << 3,
        CALLBACK_TRIGGER_ENTER = 1u << 4,
        CALLBACK_TRIGGER_STAY = 1u << 5,
        CALLBACK_TRIGGER_EXIT = 1u << 6,
    };
    uint32_t CallbackMask() const { return m_callbacks; }
    // Started and active and enabled: what the per-frame dispatch asks.
    bool IsRunnable() const { return m_runnable; }

    template <class T>
    static constexpr uint32_t CallbacksOf() {
        uint32_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) mask |= CALLBACK_START;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
            mask |= CALLBACK_FIXED_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= CALLBACK_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            mask |= CALLBACK_LATE_UPDATE;
        using Trigger = void (Behaviour::*)(Collider&);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>) mask |= CALLBACK_TRIGGER_ENTER;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), Trigger>) mask |= CALLBACK_TRIGGER_STAY;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), Trigger>) mask |= CALLBACK_TRIGGER_EXIT;
        return mask;
    }

private:
    friend class Scene;
    friend class GameObject;
    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_awoken = false;
    bool m_started = false;
    // Started and active-and-enabled: the one flag the per-frame dispatch reads.
    bool m_runnable = false;
    // Waiting in the scene's list of those able to start.
    bool m_startQueued = false;
    uint64_t m_creation = 0;  // order of creation in its scene: the dispatch order
    uint32_t m_callbacks = 0;
};

}  // namespace engine
