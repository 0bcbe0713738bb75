#pragma once
// Components of one class are allocated side by side in chunks, so the per-frame dispatch walks
// memory in order instead of hopping between objects. A slot goes back to its pool when its
// component is destroyed; in sanitizer builds a free slot is poisoned, so a stale pointer into it
// still reports as a use after free.

#include "engine/scene/Component.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

// Destroys a component the way it was made: pooled, or with plain delete.
struct ComponentDeleter {
    void (*release)(Component*) = nullptr;
    void operator()(Component* c) const {
        if (release)
            release(c);
        else
            delete c;
    }
};
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

template <class T>
class ComponentPool {
public:
    template <class... Args>
    static ComponentPtr Make(Args&&... args) {
        ComponentPool& pool = Instance();
        void* slot = pool.Acquire();
        try {
            T* component = new (slot) T(std::forward<Args>(args)...);
            return ComponentPtr(component, ComponentDeleter{&Release});
        } catch (...) {
            pool.Return(slot);
            throw;
        }
    }

private:
    static constexpr size_t SLOT = (sizeof(T) + alignof(T) - 1) / alignof(T) * alignof(T);
    static constexpr size_t PER_CHUNK = SLOT >= 4096 ? 4 : 16384 / SLOT;

    // Never freed: components may outlive static destruction order, and a pool is small.
    static ComponentPool& Instance() {
        static ComponentPool* pool = new ComponentPool();
        return *pool;
    }

    static void Release(Component* c) {
        T* component = static_cast<T*>(c);
        component->~T();
        Instance().Return(component);
    }

    void* Acquire() {
        if (m_free.empty()) Grow();
        void* slot = m_free.back();
        m_free.pop_back();
        ENGINE_UNPOISON(slot, SLOT);
        return slot;
    }

    void Return(void* slot) {
        ENGINE_POISON(slot, SLOT);
        m_free.push_back(slot);
    }

    void Grow() {
        auto* chunk = static_cast<std::byte*>(::operator new(SLOT* PER_CHUNK, std::align_val_t(alignof(T))));
        m_chunks.push_back(chunk);
        // Handed out from the front of the chunk, so consecutive makes sit side by side.
        for (size_t i = PER_CHUNK; i-- > 0;) {
            std::byte* slot = chunk + i * SLOT;
            ENGINE_POISON(slot, SLOT);
            m_free.push_back(slot);
        }
    }

    std::vector<std::byte*> m_chunks;
    std::vector<void*> m_free;
};

}  // namespace engine
