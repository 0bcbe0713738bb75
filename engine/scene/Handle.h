#pragma once
// Handles are the only way to hold on to a scene object or component across frames: once the
// target is destroyed every handle to it reads as none, at once, without touching freed memory.

#include <memory>

namespace engine {

// Shared between an object and the handles to it; cleared when the object is destroyed.
struct LifeFlag {
    bool alive = true;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, std::shared_ptr<const LifeFlag> life) : m_target(target), m_life(std::move(life)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : m_target(other.RawUnchecked()), m_life(other.Life()) {}

    // The target, or nullptr once it has been destroyed (or was never set).
    T* Get() const { return m_life && m_life->alive ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    T* RawUnchecked() const { return m_target; }
    const std::shared_ptr<const LifeFlag>& Life() const { return m_life; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const LifeFlag> m_life;
};

}  // namespace engine
