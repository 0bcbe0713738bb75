#pragma once
// Component classes known to content by their type name. Each class is registered once; content
// files name the class ("WorkSlot") and the registry makes a fresh one with its callbacks mask.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentPool.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::function<ComponentPtr()> create;
        uint32_t callbacks = 0;
    };

    static ComponentRegistry& Instance();

    template <class T>
    void Register() {
        Entry entry;
        entry.create = [] { return ComponentPool<T>::Make(); };
        if constexpr (std::is_base_of_v<Behaviour, T>) entry.callbacks = Behaviour::CallbacksOf<T>();
        m_entries[std::string(T::TYPE_NAME)] = std::move(entry);
    }
    const Entry* Find(std::string_view typeName) const;
    bool Contains(std::string_view typeName) const { return Find(typeName) != nullptr; }

private:
    std::unordered_map<std::string, Entry> m_entries;
};

}  // namespace engine
