// A full bake of a 150-rock cluster (crop, optimize, weld), with the weld by spatial hash against
// the original weld by linear search, which stays here as the reference. Both run on the same
// cluster in the same run, and the baked meshes must come out identical. The bake's ratio over
// the linear weld is printed after the table, with its spread when run with repetitions
// (--benchmark_repetitions=5).

#include "engine/Engine.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/setup/EngineSetup.h"
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/RockBaker.h"
#include "game/rocks/RockGenerator.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec3;
using engine::Vec4;
using TRUV::MeshBuffer;
namespace RockBaker = TRUV::RockBaker;

// The weld as first written: a linear search over the kept vertices for every corner, and the
// triangle keys as texts in a list searched from the start.
void LinearMergeCloseVertices(MeshBuffer& meshBuffer, float threshold) {
    // Distances are compared squared, which saves the root: a threshold of 0.01 becomes 0.0001.
    // The test is strict, so points exactly the threshold apart stay separate.
    const float q = threshold * threshold;
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    std::vector<Vec3> newVertices;
    std::vector<Vec4> newColors;
    std::vector<int32_t> newTriangles;
    std::vector<std::string> keys;
    // The t + 2 bound ignores an incomplete last triple and is also correct for an empty list,
    // where size() - 2 would wrap around.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int32_t corner[3];
        for (size_t k = 0; k < 3; ++k) {
            const auto source = static_cast<size_t>(triangles[t + k]);
            const Vec3& p = vertices[source];
            int32_t found = -1;
            // The first kept vertex in range wins, not the nearest, and distance is measured to
            // kept vertices only. With points at 0, 0.008 and 0.016 on a line and a threshold of
            // 0.01, the second joins the first, but the third is 0.016 from it and is kept as new.
            // The result therefore depends on the order of the corners.
            for (size_t i = 0; i < newVertices.size(); ++i) {
                const Vec3 d = newVertices[i] - p;
                if (glm::dot(d, d) < q) {
                    found = static_cast<int32_t>(i);
                    break;
                }
            }
            if (found < 0) {
                found = static_cast<int32_t>(newVertices.size());
                // The two lists grow together so that one index serves both. A corner that joins
                // an earlier vertex loses its own position and colour.
                newVertices.push_back(p);
                newColors.push_back(colors[source]);
            }
            corner[k] = found;
        }
        const auto same = [&](int32_t a, int32_t b) {
            const Vec3 d = newVertices[static_cast<size_t>(a)] - newVertices[static_cast<size_t>(b)];
            return glm::dot(d, d) < RockBaker::SAME_POINT_SQUARED;
        };
        // This tolerance is separate from the weld threshold. Vertices added for a dropped
        // triangle stay in the list, even if no other triangle uses them.
        if (same(corner[0], corner[1]) || same(corner[1], corner[2]) || same(corner[0], corner[2])) continue;
        // Nine indices of at most ten digits, eight separators and the terminator need 99
        // characters, so the key fits.
        char key[128];
        std::snprintf(key, sizeof key, "%d-%d-%d/%d-%d-%d/%d-%d-%d", corner[0], corner[1], corner[2],
                      corner[1], corner[2], corner[0], corner[2], corner[0], corner[1]);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.emplace_back(key);
        newTriangles.insert(newTriangles.end(), {corner[0], corner[1], corner[2]});
    }
    // The buffer is replaced only now, after the last read of its old contents.
    meshBuffer.Override(newVertices, newTriangles, newColors);
}

using Weld = void (*)(MeshBuffer&, float);

// Owns the engine and the rock cluster that all the benchmarks here work on. The constructor does
// the costly setup once; Bake then runs the whole bake with whichever weld it is given and puts
// the colliders' scales back, so it can be repeated on the same input.
class Cluster {
public:
    Cluster() {
        engine::Log::SetQuiet(true);
        // Seeded before the generator is set up, so that the cluster can repeat from run to run.
        engine::Random::Seed(42);
        engine::InstallEngineSystems(m_engine);
        m_generator = TRUV::RockGenerator::GetInstance(m_engine.GetScene());
        m_generator->Initialize();
        m_generator->SetDensity(150);
        m_parameters.crop = true;
        m_parameters.optimize = true;
        m_parameters.mergeVerticesThreshold = 0.01f;
    }

    // The bake's steps without its settling wait, with the given weld.
    engine::Mesh Bake(Weld weld) {
        const std::vector<engine::MeshCollider*> meshColliders = m_generator->GetColliders();
        // A vector of MeshCollider pointers does not convert to one of Collider pointers, so the
        // pointers are copied over.
        const std::vector<engine::Collider*> colliders(meshColliders.begin(), meshColliders.end());
        std::vector<Vec3> scales;
        for (engine::Collider* c : colliders) scales.push_back(c->GetTransform().GetLocalScale());
        RockBaker::ResizeColliders(colliders, 0.98f);
        RockBaker::CombineAllMeshes(*m_generator, m_parameters);
        // Undoes the resize. Without it each bake would start from scales the last one had
        // changed, and the two welds would no longer see the same input.
        for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->GetTransform().SetLocalScale(scales[i]);
        // This buffer is shared and the weld edits it in place, so it must be filled by the
        // combine again before every bake.
        MeshBuffer& merge = RockBaker::MergeBuffer();
        weld(merge, m_parameters.mergeVerticesThreshold);
        RockBaker::SeparateTriangles(merge);
        engine::Mesh mesh = merge.GetMesh();
        mesh.Optimize();
        mesh.RecalculateNormals();
        return mesh;
    }

    // The combine alone (copy, crop, buried faces), which both welds share.
    void Combine() { RockBaker::CombineAllMeshes(*m_generator, m_parameters); }
    float Threshold() const { return m_parameters.mergeVerticesThreshold; }

private:
    engine::Engine m_engine;
    TRUV::RockGenerator* m_generator = nullptr;
    TRUV::BakeParameters m_parameters;
};

Cluster& TheCluster() {
    // Built on the first call and kept until the program ends, so both welds work on the same
    // rocks.
    static Cluster cluster;
    return cluster;
}

bool SameMesh(const engine::Mesh& a, const engine::Mesh& b) {
    // Exact comparison with no tolerance: the order of vertices and triangles counts as much as
    // their values, so a weld that keeps the same points in another order fails.
    return a.vertices == b.vertices && a.triangles == b.triangles && a.colors == b.colors &&
           a.normals == b.normals;
}

void CheckIdentical() {
    // The library may call a benchmark function several times, for calibration and for
    // repetitions, and two benchmarks call this; the flag limits the two extra bakes to the first
    // call.
    static bool checked = false;
    if (checked) return;
    checked = true;
    const engine::Mesh fast = TheCluster().Bake(&RockBaker::MergeCloseVertices);
    const engine::Mesh reference = TheCluster().Bake(&LinearMergeCloseVertices);
    // Two empty meshes would compare equal, so a bake without triangles is a failure too.
    if (!SameMesh(fast, reference) || fast.TriangleCount() == 0) {
        std::fprintf(stderr, "rock_bake: the spatial-hash weld differs from the reference\n");
        std::exit(1);
    }
    std::fprintf(stderr, "rock_bake: identical bakes, %zu triangles\n", fast.TriangleCount());
}

void BM_RockBake_SpatialHashWeld(benchmark::State& state) {
    // Runs ahead of the timed loop, so the comparison bakes stay out of the measured time.
    CheckIdentical();
    for (auto _ : state) benchmark::DoNotOptimize(TheCluster().Bake(&RockBaker::MergeCloseVertices));
}
// Five repetitions, as for the linear weld, give the ratio five pairs to average and a range to
// print.
BENCHMARK(BM_RockBake_SpatialHashWeld)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RockBake_LinearWeldReference(benchmark::State& state) {
    CheckIdentical();
    for (auto _ : state) benchmark::DoNotOptimize(TheCluster().Bake(&LinearMergeCloseVertices));
}
BENCHMARK(BM_RockBake_LinearWeldReference)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RockBake_CombineOnly(benchmark::State& state) {
    for (auto _ : state) TheCluster().Combine();
}
BENCHMARK(BM_RockBake_CombineOnly)->Unit(benchmark::kMillisecond);

void BM_RockBake_SpatialHashWeldOnly(benchmark::State& state) {
    TheCluster().Combine();
    const MeshBuffer& merged = RockBaker::MergeBuffer();
    MeshBuffer copy(RockBaker::MERGE_CAPACITY);
    for (auto _ : state) {
        // The weld changes its buffer, so each pass starts again from the combined mesh; otherwise
        // the second pass would weld vertices that are already merged. The time of this copy is
        // part of the figure.
        copy.Override(merged.Vertices(), merged.Triangles(), merged.Colors());
        RockBaker::MergeCloseVertices(copy, TheCluster().Threshold());
    }
}
BENCHMARK(BM_RockBake_SpatialHashWeldOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](const RatioReporter& r) {
        // The names must match the benchmark functions exactly, or the line reads "(not run)". CPU
        // time is compared, as wallTime is left at false: 20 ms against 40 ms prints 0.500x, so a
        // value below 1 favours the spatial hash.
        r.PrintRatio("bake with the spatial-hash weld / linear weld", "BM_RockBake_SpatialHashWeld",
                     "BM_RockBake_LinearWeldReference");
    });
}
