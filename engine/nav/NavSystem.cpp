#include "engine/nav/NavSystem.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void NavSystem::Update(float dt) {
    if (dt <= 0.0f) return;
    for (size_t i = 0; i < m_agents.size(); ++i) m_agents[i]->Step(m_mesh, m_version, dt);
}

NavGeometry NavSystem::CollectGeometry(Scene& scene) {
    NavGeometry geometry;
    for (GameObject* root : scene.RootObjects()) {
        if (!root->IsAlive()) continue;
        for (NavWalkable* ground : root->GetComponentsInChildren<NavWalkable>()) ground->AddTo(geometry);
        for (NavObstacle* obstacle : root->GetComponentsInChildren<NavObstacle>(true))
            if (obstacle->IsEvenWhenHidden() || obstacle->GetGameObject().ActiveInHierarchy())
                obstacle->AddTo(geometry);
    }
    return geometry;
}

bool NavSystem::Build(Scene& scene, const NavBuildSettings& settings) {
    return Build(CollectGeometry(scene), settings);
}

bool NavSystem::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    const bool built = m_mesh.Build(geometry, settings);
    // Every agent's polygon belonged to the old mesh.
    ++m_version;
    return built;
}

void NavSystem::AddAgent(NavAgent& agent) {
    if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) m_agents.push_back(&agent);
}

void NavSystem::RemoveAgent(NavAgent& agent) {
    std::erase(m_agents, &agent);
}

}  // namespace engine
