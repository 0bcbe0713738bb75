#pragma once
// Base of everything that lives in a scene (objects and components): a name, an instance
// number unique for the run, and the life flag its handles watch.

#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the run and never reused; tweens use it as an id.
    int32_t GetInstanceID() const { return m_instanceId; }
    bool IsAlive() const { return m_life->alive; }

    const std::shared_ptr<LifeFlag>& LifeOf() const { return m_life; }

protected:
    // The destroyed state is set once, by the scene; handles see it at once.
    void MarkDead() { m_life->alive = false; }
    friend class Scene;

private:
    int32_t m_instanceId;
    std::shared_ptr<LifeFlag> m_life;
};

// A handle to any scene object or component: HandleOf(*this), HandleOf(gameObject).
template <class T>
Handle<T> HandleOf(T& object) {
    return Handle<T>(&object, object.LifeOf());
}
template <class T>
Handle<T> HandleOf(T* object) {
    return object ? HandleOf(*object) : Handle<T>();
}

}  // namespace engine
