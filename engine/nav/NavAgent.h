#pragma once
// Walks its object over the navigation mesh towards a destination, at the frame stage of
// tweens and animation (stage 5), writing the object's world position (and facing), so its
// colliders meet triggers like any other. A path is planned at once when the destination is
// set; a goal out of reach is clamped to the nearest reachable point (IsPathPartial). The agent
// then follows its corridor (NavCorridor) without planning again: a small push by something
// else moves the corridor with it, and only a push it cannot follow (across a wall, too far)
// plans again from the new spot, as does a move by hand after the agent has arrived. The agent
// arrives when the path left is within `stoppingDistance`: it stops there and its remaining
// distance reads 0. With no mesh the agent keeps still and keeps its destination until a mesh
// is built; a new mesh plans again.
// Content fields: `speed` (3.5), `stoppingDistance` (0), `updateRotation` (true).

#include "engine/nav/NavCorridor.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"

#include <vector>

namespace engine {

class NavSystem;

class NavAgent final : public Behaviour {
    ENGINE_COMPONENT(NavAgent)
public:
    // Plans from where the object stands. False when the agent is switched off or no path was
    // found (then it keeps still); with no mesh yet the destination waits for one.
    bool SetDestination(const Vec3& worldTarget);
    const Vec3& GetDestination() const { return m_destination; }
    // Forgets the path and the destination; the agent stands.
    void ResetPath();
    // A stopped agent holds still and keeps its path; clearing the flag resumes it.
    bool IsStopped() const { return m_stopped; }
    void SetStopped(bool stopped) { m_stopped = stopped; }
    bool HasPath() const { return !m_corners.empty(); }
    // The destination waits for its path: there is no mesh yet (it is being built in the
    // background), or a new mesh came and the plan is due. Its remaining distance reads 0 meanwhile:
    // arrival is HasPath going false after a plan, not a 0 alone.
    bool IsPathPending() const { return m_hasDestination && m_needsPlan; }
    bool IsPathPartial() const { return m_partial; }
    // Along the path, from the agent to the (clamped) goal; 0 without a path or once arrived.
    float GetRemainingDistance() const { return m_remaining; }
    float GetStoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    // The world velocity of the last frame's move.
    const Vec3& GetVelocity() const { return m_velocity; }

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    void Step(const NavMesh& mesh, uint32_t meshVersion, float dt);
    bool Plan(const NavMesh& mesh, const Vec3& from);
    // Someone else moved the object from where the agent left it.
    void Pushed(const NavMesh& mesh, const Vec3& from, const Vec3& to);
    void Walk(const NavMesh& mesh, const Vec3& position, float dt);
    float PathLengthFrom(const Vec3& position) const;
    void ArriveIfClose();

    float m_speed = 3.5f;
    float m_stoppingDistance = 0.0f;
    bool m_updateRotation = true;

    NavSystem* m_system = nullptr;
    Vec3 m_destination{0.0f};
    bool m_hasDestination = false;
    bool m_needsPlan = false;
    bool m_stopped = false;
    bool m_partial = false;
    NavCorridor m_corridor;
    // The straight path through the corridor from its start, the goal last.
    std::vector<Vec3> m_corners;
    float m_remaining = 0.0f;
    Vec3 m_velocity{0.0f};
    // Where the object stood when the agent last stepped it.
    Vec3 m_lastSeen{0.0f};
    bool m_seen = false;
    uint32_t m_meshVersion = 0;
};

}  // namespace engine
