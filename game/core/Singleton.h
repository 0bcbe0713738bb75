#pragma once
// Base of the manager behaviours: each registers itself, when the engine wakes it, as the one
// instance of its class, and others reach it through Instance(). A second manager of a class
// destroys its own scene object when it wakes. m_isPersistant keeps the manager's object across
// scene loads.

#include "engine/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <string>

namespace TRUV {

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The registered manager; else an active one found in the scene; else a new scene object
    // named after the class with the manager on it.
    static T* Instance();
    // The registered manager, or nullptr: never finds or creates one.
    static T* Registered() { return instance.Get(); }

    // Forgets the registration, also when the scene goes without destroy callbacks.
    ~Singleton() override {
        if (registeredBase == this) {
            instance.Reset();
            registeredBase = nullptr;
        }
    }

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("m_isPersistant", m_isPersistant); }

protected:
    bool m_isPersistant = false;

private:
    static inline engine::Handle<T> instance;
    static inline const Singleton* registeredBase = nullptr;
};

template <class T>
T* Singleton<T>::Instance() {
    if (T* registered = instance.Get()) return registered;
    engine::Scene& scene = engine::Engine::Current().GetScene();
    if (T* found = scene.FindObjectOfType<T>()) {
        instance = engine::HandleOf(*found);
        registeredBase = found;
        return found;
    }
    engine::GameObject* object = scene.CreateObject(std::string(T::TYPE_NAME));
    T* created = object->AddComponent<T>();
    // Waking registered it, unless the object could not wake; make sure either way.
    if (!instance.Get()) {
        instance = engine::HandleOf(*created);
        registeredBase = created;
    }
    return created;
}

template <class T>
void Singleton<T>::Awake() {
    if (instance.Get()) {
        GetGameObject().GetScene().Destroy(&GetGameObject());
        return;
    }
    instance = engine::HandleOf(static_cast<T&>(*this));
    registeredBase = this;
    engine::Log::Info(std::string(T::TYPE_NAME) + " registered");
    if (m_isPersistant) GetGameObject().GetScene().DontDestroyOnLoad(&GetGameObject());
}

}  // namespace TRUV
