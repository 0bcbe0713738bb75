#pragma once
// The process-wide typed event bus. Listeners subscribe per event class and are called at once,
// in subscription order, on the raiser's stack; the class of the event object itself picks the
// listeners, so a derived event does not reach its base class's listeners. There is no queue and
// no error guard: a throwing listener ends the dispatch and the raiser sees the error. A listener
// that is a scene object or component is never called once it is destroyed, even if it did not
// unsubscribe: the bus keeps its life flag, not only its address.
//
//   EventService::AddListener(EventCallback<ChangeCameraEvent>::Of<&CameraManager::OnCameraChanged>(this));

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/BaseEvent.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace TRUV {

// A method of one object that takes an event of class T. Two callbacks are equal when they name
// the same method on the same object, so a fresh callback can remove the one added earlier.
template <class T>
class EventCallback {
public:
    template <auto Method, class O>
    static EventCallback Of(O* object) {
        EventCallback callback;
        callback.m_object = object;
        callback.m_thunk = &Thunk<Method, O>;
        if constexpr (std::is_base_of_v<engine::Object, O>) callback.m_life = object->LifeOf();
        return callback;
    }

    void operator()(T& e) const { m_thunk(m_object, e); }
    bool operator==(const EventCallback& other) const {
        return m_object == other.m_object && m_thunk == other.m_thunk;
    }

private:
    using Erased = void (*)(void*, BaseEvent&);
    template <auto Method, class O>
    static void Thunk(void* object, BaseEvent& e) {
        (static_cast<O*>(object)->*Method)(static_cast<T&>(e));
    }
    template <class>
    friend class EventCallback;
    friend class EventService;

    void* m_object = nullptr;
    Erased m_thunk = nullptr;
    std::shared_ptr<const engine::LifeFlag> m_life;  // none for listeners outside the scene
};

class EventService {
public:
    // Appends the listener unless an equal one is already subscribed to T.
    template <class T>
    static void AddListener(EventCallback<T> listener);
    // Removes the first equal listener of T; the (possibly empty) list stays.
    template <class T>
    static void RemoveListener(EventCallback<T> listener);
    // Calls a copy of the listener list of e's run-time class, in order.
    static void Dispatch(BaseEvent& e);
    static void Dispatch(BaseEvent&& e) { Dispatch(e); }

    // Listeners currently subscribed to T (tests, diagnostics).
    template <class T>
    static std::size_t ListenerCount();

private:
    struct Entry {
        void* object;
        void (*thunk)(void*, BaseEvent&);
        std::shared_ptr<const engine::LifeFlag> life;
        bool IsDead() const { return life && !life->alive; }
        bool operator==(const Entry& other) const { return object == other.object && thunk == other.thunk; }
    };
    // Drops the listeners whose objects are gone (their memory may hold another object now).
    static void DropDead(std::vector<Entry>& list);
    static std::unordered_map<std::type_index, std::vector<Entry>>& Dictionary();
};

template <class T>
void EventService::AddListener(EventCallback<T> listener) {
    auto& map = Dictionary();
    const Entry entry{listener.m_object, listener.m_thunk, listener.m_life};
    auto it = map.find(std::type_index(typeid(T)));
    if (it == map.end()) {
        map.emplace(std::type_index(typeid(T)), std::vector<Entry>{entry});
        return;
    }
    DropDead(it->second);
    for (const Entry& e : it->second)
        if (e == entry) return;
    it->second.push_back(entry);
}

template <class T>
void EventService::RemoveListener(EventCallback<T> listener) {
    auto& map = Dictionary();
    auto it = map.find(std::type_index(typeid(T)));
    if (it == map.end()) return;
    const Entry entry{listener.m_object, listener.m_thunk, nullptr};
    auto& list = it->second;
    DropDead(list);
    for (auto e = list.begin(); e != list.end(); ++e)
        if (*e == entry) {
            list.erase(e);
            return;
        }
}

template <class T>
std::size_t EventService::ListenerCount() {
    auto& map = Dictionary();
    auto it = map.find(std::type_index(typeid(T)));
    if (it == map.end()) return 0;
    DropDead(it->second);
    return it->second.size();
}

}  // namespace TRUV
