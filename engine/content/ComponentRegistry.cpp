/*
 * Holds the one registry shared by the whole process, created on first use, and looks classes up
 * by exact name.
 */
#include "engine/content/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = m_entries.find(std::string(typeName));
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace engine
