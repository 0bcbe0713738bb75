#pragma once
// The level's navigation mesh and the agents on it. The level loader reads the mesh baked with
// the level once its objects are in place (LoadBaked), or asks for a build; agents move at
// stage 5 of every frame.
//
//   engine.GetSystem<NavSystem>()->LoadBaked(levelRoot, ContentFile("levels/LevelTemplate0.nav"));
//   engine.GetSystem<NavSystem>()->RequestBuild(engine.GetScene());
//
// A build of the village takes several frames' time. Headless it runs at once, so runs repeat
// exactly; in the window (SetBuildsInBackground) it runs on a worker thread from a copy of the
// geometry, and the finished mesh is adopted on the main thread at stage 5 of the first frame
// after it is done. Until then the old mesh (or none) serves: agents keep their destinations and
// plan on the new mesh when it comes (NavAgent::IsPathPending).

#include "engine/EngineSystem.h"
#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavAgent;

class NavSystem final : public EngineSystem {
public:
    ~NavSystem() override;

    void Update(float dt) override;

    // Builds from the NavWalkable grounds and NavObstacle boxes active in the scene, replacing
    // any earlier mesh (and dropping a background build under way); agents re-plan to their
    // destinations. False when nothing walkable came out.
    bool Build(Scene& scene, const NavBuildSettings& settings = {});
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    static NavGeometry CollectGeometry(Scene& scene);
    // The same for one object's tree (a level's).
    static NavGeometry CollectGeometry(GameObject& root);
    const NavMesh& GetMesh() const { return m_mesh; }

    // Replaces the mesh with the one baked in `file` (NavBake) for the geometry under `root`,
    // dropping a background build under way; agents re-plan to their destinations. What is wrong
    // with the file (missing, damaged, baked from other content), in one line, or empty.
    std::string LoadBaked(GameObject& root, const std::filesystem::path& file,
                          const NavBuildSettings& settings = {});

    // Builds at once, or in the background when background builds are on (see above); a newer
    // request drops an older one still under way.
    void RequestBuild(Scene& scene, const NavBuildSettings& settings = {});
    void SetBuildsInBackground(bool background) { m_background = background; }
    bool BuildsInBackground() const { return m_background; }
    // A background build has been asked for and its mesh is not adopted yet.
    bool IsBuildPending() const { return m_pending.valid(); }
    // Blocks until the background build is done; it is still adopted at the next frame's stage 5.
    void WaitForPendingBuild() const;

    // Agents join while enabled on an active object (they call these themselves).
    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);
    size_t AgentCount() const { return m_agents.size(); }

    // What the agents did, for the benchmarks: steps taken, paths planned (at a step or when a
    // destination is set) and, when timing is on, the processor time the agents took for both.
    struct Stats {
        uint64_t agentSteps = 0;
        uint64_t plans = 0;
        double seconds = 0.0;
    };
    const Stats& GetStats() const { return m_stats; }
    void ResetStats() { m_stats = {}; }
    // Off by default: reading the processor clock is not free, and only a benchmark wants it.
    void SetTimed(bool timed) { m_timed = timed; }

private:
    friend class NavAgent;
    // Adds the processor time of its lifetime to the stats when timing is on.
    class Stopwatch {
    public:
        explicit Stopwatch(NavSystem& system);
        ~Stopwatch();
        Stopwatch(const Stopwatch&) = delete;
        Stopwatch& operator=(const Stopwatch&) = delete;

    private:
        NavSystem& m_system;
        double m_start = 0.0;
    };
    void Adopt(std::unique_ptr<NavMesh> mesh);
    void AdoptFinishedBuild();
    void DropPendingBuild();

    NavMesh m_mesh;
    std::future<std::unique_ptr<NavMesh>> m_pending;
    bool m_background = false;
    uint32_t m_version = 1;
    std::vector<NavAgent*> m_agents;
    Stats m_stats;
    bool m_timed = false;
};

}  // namespace engine
