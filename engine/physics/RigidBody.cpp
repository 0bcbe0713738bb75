/*
 * Registers the body with the current engine's physics system while enabled; with no engine or
 * system, it joins nothing and disabling is harmless.
 */
#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void RigidBody::OnEnable() {
    if (!Engine::HasCurrent()) return;
    m_system = Engine::Current().GetSystem<PhysicsSystem>();
    if (m_system) m_system->AddBody(*this);
}

void RigidBody::OnDisable() {
    if (m_system) m_system->RemoveBody(*this);
    m_system = nullptr;
}

}  // namespace engine
