#include "engine/nav/NavSystem.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

namespace {
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

NavSystem::Stopwatch::Stopwatch(NavSystem& system) : m_system(system) {
    if (m_system.m_timed) m_start = ProcessorSeconds();
}

NavSystem::Stopwatch::~Stopwatch() {
    if (m_system.m_timed) m_system.m_stats.seconds += ProcessorSeconds() - m_start;
}

// A build under way finishes first: its thread owns what it builds until then.
NavSystem::~NavSystem() = default;

void NavSystem::Update(float dt) {
    // Adopted even while time stands still, so a paused game has its mesh when it goes on.
    AdoptFinishedBuild();
    if (dt <= 0.0f) return;
    const Stopwatch stopwatch(*this);
    m_stats.agentSteps += m_agents.size();
    for (size_t i = 0; i < m_agents.size(); ++i) m_agents[i]->Step(m_mesh, m_version, dt);
}

namespace {
void AddTree(GameObject& root, NavGeometry& geometry) {
    for (NavWalkable* ground : root.GetComponentsInChildren<NavWalkable>()) ground->AddTo(geometry);
    for (NavObstacle* obstacle : root.GetComponentsInChildren<NavObstacle>(true))
        if (obstacle->IsEvenWhenHidden() || obstacle->GetGameObject().ActiveInHierarchy())
            obstacle->AddTo(geometry);
}
}  // namespace

NavGeometry NavSystem::CollectGeometry(Scene& scene) {
    NavGeometry geometry;
    for (GameObject* root : scene.RootObjects())
        if (root->IsAlive()) AddTree(*root, geometry);
    return geometry;
}

NavGeometry NavSystem::CollectGeometry(GameObject& root) {
    NavGeometry geometry;
    AddTree(root, geometry);
    return geometry;
}

std::string NavSystem::LoadBaked(GameObject& root, const std::filesystem::path& file,
                                 const NavBuildSettings& settings) {
    DropPendingBuild();
    ++m_version;
    if (!FileSystem::Exists(file)) {
        m_mesh.Clear();
        return "the level's baked navigation mesh is missing: bake it with tools/navbake";
    }
    std::string text;
    try {
        text = FileSystem::ReadAllText(file);
    } catch (const FileError& e) {
        m_mesh.Clear();
        return e.what();
    }
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    return NavBake::Read(bytes, CollectGeometry(root), settings, m_mesh);
}

bool NavSystem::Build(Scene& scene, const NavBuildSettings& settings) {
    return Build(CollectGeometry(scene), settings);
}

bool NavSystem::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    DropPendingBuild();
    const bool built = m_mesh.Build(geometry, settings);
    ++m_version;
    return built;
}

void NavSystem::RequestBuild(Scene& scene, const NavBuildSettings& settings) {
    if (!m_background) {
        Build(scene, settings);
        return;
    }
    DropPendingBuild();
    // The thread reads only its own copy of the geometry and writes only the mesh it returns.
    m_pending = std::async(std::launch::async, [geometry = CollectGeometry(scene), settings] {
        auto mesh = std::make_unique<NavMesh>();
        try {
            mesh->Build(geometry, settings);
        } catch (...) {
            // Out of memory mid-build: an empty mesh, as a build that found nothing walkable.
            mesh->Clear();
        }
        return mesh;
    });
}

void NavSystem::WaitForPendingBuild() const {
    if (m_pending.valid()) m_pending.wait();
}

void NavSystem::AdoptFinishedBuild() {
    if (!m_pending.valid() || m_pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Adopt(m_pending.get());
}

void NavSystem::DropPendingBuild() {
    // Rare (a rebuild asked for before the last one finished): waiting is simpler than cancelling.
    if (m_pending.valid()) m_pending.get();
}

void NavSystem::Adopt(std::unique_ptr<NavMesh> mesh) {
    m_mesh.Swap(*mesh);
    // Every agent's polygon belonged to the old mesh.
    ++m_version;
}

void NavSystem::AddAgent(NavAgent& agent) {
    if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) m_agents.push_back(&agent);
}

void NavSystem::RemoveAgent(NavAgent& agent) {
    std::erase(m_agents, &agent);
}

}  // namespace engine
