#pragma once
// The level's navigation mesh and the agents on it. The level loader calls Build once its
// objects are in place (and again whenever the ground or the obstacles change); agents move at
// stage 5 of every frame.
//
//   engine.GetSystem<NavSystem>()->Build(engine.GetScene());

#include "engine/EngineSystem.h"
#include "engine/nav/NavMesh.h"

#include <vector>

namespace engine {

class NavAgent;

class NavSystem final : public EngineSystem {
public:
    void Update(float dt) override;

    // Builds from the NavWalkable grounds and NavObstacle boxes active in the scene, replacing
    // any earlier mesh; agents re-plan to their destinations. False when nothing walkable came out.
    bool Build(Scene& scene, const NavBuildSettings& settings = {});
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    static NavGeometry CollectGeometry(Scene& scene);
    const NavMesh& GetMesh() const { return m_mesh; }

    // Agents join while enabled on an active object (they call these themselves).
    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);
    size_t AgentCount() const { return m_agents.size(); }

private:
    friend class NavAgent;
    NavMesh m_mesh;
    uint32_t m_version = 1;
    std::vector<NavAgent*> m_agents;
};

}  // namespace engine
