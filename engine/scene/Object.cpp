/*
 * Numbers objects from 1 upwards and clears the shared life flag on destruction.
 */
#include "engine/scene/Object.h"

namespace engine {

namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<LifeFlag>()) {}

Object::~Object() {
    m_life->alive = false;
}

}  // namespace engine
