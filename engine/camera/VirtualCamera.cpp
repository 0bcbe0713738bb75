/*
 * Computes a camera pose from its own transform, an optional target to follow and an optional
 * target to look at, and keeps the activation stamp that breaks ties between equal priorities.
 * Enabling renews the stamp each time but registers with the camera system only once.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void VirtualCamera::VisitFields(FieldVisitor& v) {
    v.Field("priority", m_priority);
    v.Field("follow", m_follow);
    v.Field("lookAt", m_lookAt);
    v.Field("followOffset", m_followOffset);
    v.Field("offsetInTargetFrame", m_offsetInTargetFrame);
    v.Field("fieldOfView", m_fieldOfView);
}

void VirtualCamera::OnEnable() {
    Stamp();
    if (m_registered) return;
    if (CameraSystem* system = CameraSystem::Find()) {
        system->Register(*this);
        // Set only when a system was found, so a later enable tries again.
        m_registered = true;
    }
}

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority must not renew the stamp, or a caller repeating it would keep
    // winning ties.
    if (priority == m_priority) return;
    m_priority = priority;
    Stamp();
}

CameraPose VirtualCamera::ComputePose() const {
    const Transform& own = GetTransform();
    CameraPose pose;
    pose.position = own.GetPosition();
    pose.rotation = own.GetRotation();
    pose.fieldOfView = m_fieldOfView;
    if (const GameObject* follow = m_follow.Get()) {
        const Transform& target = follow->GetTransform();
        const Vec3 offset = m_offsetInTargetFrame ? target.GetRotation() * m_followOffset : m_followOffset;
        pose.position = target.GetPosition() + offset;
    }
    if (const GameObject* lookAt = m_lookAt.Get()) {
        // Aims from the final position, so the follow step has to come first.
        const Vec3 direction = lookAt->GetTransform().GetPosition() - pose.position;
        // Standing on the target gives no direction to aim along: keep the rotation.
        if (glm::length(direction) > 1e-5f) pose.rotation = QuatLookRotation(direction, VEC3_UP);
    }
    return pose;
}

}  // namespace engine
