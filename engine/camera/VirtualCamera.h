#pragma once
// One way of looking at the scene. The main camera shows the enabled virtual camera with the
// highest priority; among equals, the one most recently enabled or given a new priority.
//
// Pose: with a follow target the camera sits at the target's position plus `followOffset`, the
// offset taken in world axes, or in the target's own axes when `offsetInTargetFrame` is set;
// without one it sits at its own object's position. With a look-at target it aims at that
// target's position; without one it keeps its own object's rotation. No damping: the pose is
// exact every frame.
//
//   "VirtualCamera": { "priority": 10, "follow": "Player", "lookAt": "Player",
//                      "followOffset": [0, 12, -9], "offsetInTargetFrame": false, "fieldOfView": 60 }

#include "engine/camera/CameraPose.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {

class GameObject;

class VirtualCamera final : public Behaviour {
    ENGINE_COMPONENT(VirtualCamera)
public:
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;

    int GetPriority() const { return m_priority; }
    // A changed priority counts as the camera's most recent activation (it wins ties).
    void SetPriority(int priority);

    GameObject* GetFollow() const { return m_follow.Get(); }
    void SetFollow(GameObject* target) { m_follow = HandleOf(target); }
    GameObject* GetLookAt() const { return m_lookAt.Get(); }
    void SetLookAt(GameObject* target) { m_lookAt = HandleOf(target); }
    const Vec3& GetFollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const Vec3& offset) { m_followOffset = offset; }
    bool IsOffsetInTargetFrame() const { return m_offsetInTargetFrame; }
    void SetOffsetInTargetFrame(bool inTargetFrame) { m_offsetInTargetFrame = inTargetFrame; }
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    // Where this camera would put the main camera now.
    CameraPose ComputePose() const;
    // Later activations have larger stamps; the camera system breaks priority ties with it.
    uint64_t ActivationStamp() const { return m_activationStamp; }

private:
    void Stamp() { m_activationStamp = ++s_lastStamp; }

    int32_t m_priority = 10;
    Handle<GameObject> m_follow;
    Handle<GameObject> m_lookAt;
    Vec3 m_followOffset{0.0f};
    bool m_offsetInTargetFrame = false;
    float m_fieldOfView = 60.0f;
    uint64_t m_activationStamp = 0;
    bool m_registered = false;
    static inline uint64_t s_lastStamp = 0;
};

}  // namespace engine
