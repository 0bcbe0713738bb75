#include "game/rocks/RockBaker.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Task.h"
#include "engine/time/Wait.h"
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/MeshSplitter.h"
#include "game/rocks/RockGenerator.h"

#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace TRUV::RockBaker {

using engine::Collider;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float RESIZE_DOWN = 0.98f;
constexpr int SETTLE_MILLISECONDS = 100;

bool g_baking = false;

MeshBuffer& TmpBuffer() {
    static MeshBuffer buffer(ROCK_CAPACITY);
    return buffer;
}

// The colliders placed once per combine: a convex mesh collider's hull under its transform, any
// other collider through its own closest-point query.
class ColliderProbes {
public:
    explicit ColliderProbes(std::span<Collider* const> colliders) {
        m_entries.reserve(colliders.size());
        for (Collider* c : colliders) {
            Entry entry{c, nullptr};
            auto* mesh = dynamic_cast<engine::MeshCollider*>(c);
            if (mesh && mesh->IsConvex() && mesh->GetSharedMesh()) {
                const engine::ConvexHull& hull = HullOf(mesh->GetSharedMesh().get());
                if (!hull.IsEmpty())
                    entry.placed =
                        std::make_unique<engine::PlacedHull>(hull, c->GetTransform().LocalToWorldMatrix());
            }
            m_entries.push_back(std::move(entry));
        }
    }

    bool Check(const Collider* skip, const Vec3& point) const {
        for (const Entry& e : m_entries) {
            if (e.collider == skip) continue;
            if (e.placed) {
                if (e.placed->IsWithin(point, SAME_POINT_SQUARED)) return true;
                continue;
            }
            const Vec3 d = e.collider->ClosestPoint(point) - point;
            if (glm::dot(d, d) < SAME_POINT_SQUARED) return true;
        }
        return false;
    }

private:
    struct Entry {
        Collider* collider;
        std::unique_ptr<engine::PlacedHull> placed;
    };

    // The rocks share a handful of templates: one hull each.
    const engine::ConvexHull& HullOf(const engine::Mesh* mesh) {
        auto it = m_hulls.find(mesh);
        if (it == m_hulls.end()) it = m_hulls.emplace(mesh, engine::ConvexHull::FromMesh(*mesh)).first;
        return it->second;
    }

    std::vector<Entry> m_entries;
    std::map<const engine::Mesh*, engine::ConvexHull> m_hulls;
};

void ClearInsidePolys(MeshBuffer& meshBuffer, const ColliderProbes& probes, const Collider* skip) {
    const auto source = meshBuffer.Triangles();
    std::vector<int32_t> kept(source.begin(), source.end());
    if (kept.size() >= 3) {
        const auto vertices = meshBuffer.Vertices();
        for (size_t t = kept.size() / 3; t-- > 0;) {
            bool buried = true;
            for (size_t k = 0; k < 3 && buried; ++k)
                buried = probes.Check(skip, vertices[static_cast<size_t>(kept[t * 3 + k])]);
            if (buried)
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(t * 3),
                           kept.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
        }
    }
    meshBuffer.OverrideTriangles(kept);
}

// Buckets of the kept vertices by cells at least the weld distance wide, so a corner only looks
// at its own and the 26 neighbouring cells.
class WeldGrid {
public:
    WeldGrid(float threshold, std::span<const Vec3> vertices) {
        float extent = 0.0f;
        for (const Vec3& v : vertices)
            if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
                extent = std::max({extent, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
        // A little wider than the threshold against rounding; never so fine that cells overflow.
        m_cell = std::max(static_cast<double>(threshold) * 1.01, static_cast<double>(extent) / (1 << 20));
        m_cells.reserve(vertices.size());
    }

    // The first kept vertex strictly closer than sqrt(q), or -1.
    int32_t Find(const Vec3& p, float q, const std::vector<Vec3>& kept) const {
        if (!Finite(p)) return -1;
        const Key c = CellOf(p);
        int32_t best = -1;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = m_cells.find(Key{c.x + dx, c.y + dy, c.z + dz});
                    if (it == m_cells.end()) continue;
                    // Indices in a cell rise, so its first match is its earliest.
                    for (int32_t i : it->second) {
                        if (best >= 0 && i >= best) break;
                        const Vec3 d = kept[static_cast<size_t>(i)] - p;
                        if (glm::dot(d, d) < q) {
                            best = i;
                            break;
                        }
                    }
                }
        return best;
    }

    void Add(const Vec3& p, int32_t index) {
        if (Finite(p)) m_cells[CellOf(p)].push_back(index);
    }

private:
    struct Key {
        int64_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
            h ^= static_cast<uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
            h ^= static_cast<uint64_t>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
            return static_cast<size_t>(h);
        }
    };
    static bool Finite(const Vec3& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    Key CellOf(const Vec3& p) const {
        return {static_cast<int64_t>(std::floor(p.x / m_cell)),
                static_cast<int64_t>(std::floor(p.y / m_cell)),
                static_cast<int64_t>(std::floor(p.z / m_cell))};
    }

    double m_cell;
    std::unordered_map<Key, std::vector<int32_t>, KeyHash> m_cells;
};

struct TriangleKey {
    int32_t a, b, c;
    bool operator==(const TriangleKey&) const = default;
};
struct TriangleKeyHash {
    size_t operator()(const TriangleKey& k) const {
        uint64_t h = static_cast<uint32_t>(k.a);
        h = h * 0x100000001B3ull ^ static_cast<uint32_t>(k.b);
        h = h * 0x100000001B3ull ^ static_cast<uint32_t>(k.c);
        return static_cast<size_t>(h * 0x9E3779B97F4A7C15ull);
    }
};

bool SamePoint(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < SAME_POINT_SQUARED;
}

// Everything a failed bake must put back.
struct Snapshot {
    std::vector<std::pair<engine::Handle<engine::MeshCollider>, Vec3>> colliderScales;
    engine::Handle<engine::GameObject> generatorObject;
    Vec3 generatorPosition{0.0f};
    engine::Handle<engine::GameObject> targetObject;
    Vec3 targetPosition{0.0f};

    void RestoreScales() const {
        for (const auto& [collider, scale] : colliderScales)
            if (collider) collider->GetTransform().SetLocalScale(scale);
    }
    void RestorePositions() const {
        if (generatorObject) generatorObject->GetTransform().SetPosition(generatorPosition);
        if (targetObject) targetObject->GetTransform().SetPosition(targetPosition);
    }
};

class BakingFlag {
public:
    BakingFlag() { g_baking = true; }
    ~BakingFlag() { g_baking = false; }
    BakingFlag(const BakingFlag&) = delete;
    BakingFlag& operator=(const BakingFlag&) = delete;
};

void Report(const BakeCallback& onDone, BakeResult result) {
    if (!result.ok) engine::Log::Error("Rock bake failed: " + result.error);
    if (onDone) onDone(result);
}

// The bake after its wait: steps 4 to 8. Throws on failure, having changed nothing but the
// merge buffer.
void FinishBake(RockGenerator& generator, const BakeParameters& parameters, engine::MeshFilter& target,
                const Snapshot& snapshot, const Vec3& rootPosition) {
    CombineAllMeshes(generator, parameters);
    MeshBuffer& merge = MergeBuffer();
    if (parameters.optimize) {
        // Put back the exact scales: multiplying by 1/0.98 would drift a little every bake.
        snapshot.RestoreScales();
        if (parameters.mergeVerticesThreshold > 0.0f) {
            MergeCloseVertices(merge, parameters.mergeVerticesThreshold);
            SeparateTriangles(merge);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(merge.GetMesh());
    mesh->Optimize();
    mesh->RecalculateNormals();
    if (parameters.generateSecondaryUVSet) mesh->uv = mesh->uv2;
    mesh->name = target.GetGameObject().GetName();
    target.SetSharedMesh(mesh);
    generator.GetTransform().SetPosition(rootPosition);
    target.GetTransform().SetPosition(rootPosition);
    if (parameters.addCollider) {
        engine::GameObject& object = target.GetGameObject();
        auto* collider = object.GetComponent<engine::MeshCollider>();
        if (!collider) collider = object.AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(mesh);
    }
}

engine::Task<> BakeTask(engine::Handle<RockGenerator> generator, BakeParameters parameters,
                        engine::Handle<engine::MeshFilter> target, BakeCallback onDone) {
    BakingFlag flag;
    RockGenerator* gen = generator.Get();
    engine::MeshFilter* filter = target.Get();
    if (!gen || !filter) {
        Report(onDone, {false, "the generator or the target was destroyed"});
        co_return;
    }
    Snapshot snapshot;
    snapshot.generatorObject = gen->GetGameObject().GetHandle();
    snapshot.generatorPosition = gen->GetTransform().GetPosition();
    snapshot.targetObject = filter->GetGameObject().GetHandle();
    snapshot.targetPosition = filter->GetTransform().GetPosition();
    const std::vector<engine::MeshCollider*> meshColliders = gen->GetColliders();
    for (engine::MeshCollider* c : meshColliders)
        snapshot.colliderScales.emplace_back(engine::HandleOf(c), c->GetTransform().GetLocalScale());

    engine::Transform* root = gen->GetRoot();
    const Vec3 rootPosition = root ? root->GetPosition() : gen->GetTransform().GetPosition();
    filter->GetTransform().SetPosition(Vec3(0.0f));
    gen->GetTransform().SetPosition(Vec3(0.0f));
    if (parameters.optimize) {
        const std::vector<Collider*> colliders(meshColliders.begin(), meshColliders.end());
        ResizeColliders(colliders, RESIZE_DOWN);
        co_await engine::WaitRealMilliseconds(SETTLE_MILLISECONDS);
    }

    BakeResult result;
    try {
        gen = generator.Get();
        filter = target.Get();
        if (!gen || !filter) throw std::runtime_error("the generator or the target was destroyed");
        FinishBake(*gen, parameters, *filter, snapshot, rootPosition);
        result.ok = true;
    } catch (const std::exception& e) {
        snapshot.RestorePositions();
        result.error = e.what();
    }
    snapshot.RestoreScales();
    Report(onDone, std::move(result));
}

}  // namespace

bool IsBaking() {
    return g_baking;
}

MeshBuffer& MergeBuffer() {
    static MeshBuffer buffer(MERGE_CAPACITY);
    return buffer;
}

bool Bake(RockGenerator& generator, const BakeParameters& parameters, engine::MeshFilter& target,
          BakeCallback onDone) {
    if (g_baking) {
        // The buffers and the splitter's lists are shared: a second bake would corrupt the first.
        Report(onDone, {false, "a bake is already running"});
        return false;
    }
    BakeTask(engine::HandleOf(generator), parameters, engine::HandleOf(target), std::move(onDone));
    return true;
}

void CombineAllMeshes(const RockGenerator& generator, const BakeParameters& parameters) {
    MeshBuffer& merge = MergeBuffer();
    merge.Clear();
    engine::Transform* root = generator.GetRoot();
    if (!root) return;
    const engine::GameObject& rootObject = root->GetGameObject();
    const std::vector<Collider*> colliders = rootObject.GetComponentsInChildren<Collider>();
    const bool clearInside = parameters.optimize && generator.GetType() != ERockType::SHARP;
    std::unique_ptr<ColliderProbes> probes;
    if (clearInside) probes = std::make_unique<ColliderProbes>(colliders);

    MeshBuffer& tmp = TmpBuffer();
    for (engine::MeshFilter* holder : rootObject.GetComponentsInChildren<engine::MeshFilter>()) {
        if (!holder->GetSharedMesh()) continue;
        tmp.Clear();
        tmp.Append(*holder->GetSharedMesh());
        const engine::Mat4 toWorld = holder->GetTransform().LocalToWorldMatrix();
        for (Vec3& v : tmp.Vertices()) v = Vec3(toWorld * Vec4(v, 1.0f));
        if (parameters.crop) MeshSplitter::Split(tmp, Plane{Vec3(0.0f, 1.0f, 0.0f), 0.0f});
        if (clearInside)
            ClearInsidePolys(tmp, *probes, holder->GetGameObject().GetComponentInChildren<Collider>());
        merge.Append(tmp);
    }
}

void ClearInsidePolys(MeshBuffer& meshBuffer, std::span<Collider* const> colliders, const Collider* skip) {
    ClearInsidePolys(meshBuffer, ColliderProbes(colliders), skip);
}

bool CollisionCheck(std::span<Collider* const> colliders, const Collider* skip, const Vec3& point) {
    for (Collider* c : colliders) {
        if (c == skip) continue;
        const Vec3 d = c->ClosestPoint(point) - point;
        if (glm::dot(d, d) < SAME_POINT_SQUARED) return true;
    }
    return false;
}

void ResizeColliders(std::span<Collider* const> colliders, float factor) {
    for (Collider* c : colliders) {
        if (!c->GetGameObject().ActiveInHierarchy()) continue;
        engine::Transform& t = c->GetTransform();
        t.SetLocalScale(t.GetLocalScale() * factor);
    }
}

void MergeCloseVertices(MeshBuffer& meshBuffer, float threshold) {
    const float q = threshold * threshold;
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    std::vector<Vec3> newVertices;
    std::vector<Vec4> newColors;
    std::vector<int32_t> newTriangles;
    newVertices.reserve(vertices.size());
    newColors.reserve(vertices.size());
    newTriangles.reserve(triangles.size());
    std::unordered_set<TriangleKey, TriangleKeyHash> keys;
    keys.reserve(triangles.size() / 3);
    WeldGrid grid(threshold, vertices);

    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int32_t corner[3];
        for (size_t k = 0; k < 3; ++k) {
            const auto source = static_cast<size_t>(triangles[t + k]);
            const Vec3& p = vertices[source];
            int32_t found = grid.Find(p, q, newVertices);
            if (found < 0) {
                found = static_cast<int32_t>(newVertices.size());
                newVertices.push_back(p);
                newColors.push_back(source < colors.size() ? colors[source] : Vec4(1.0f));
                grid.Add(p, found);
            }
            corner[k] = found;
        }
        const Vec3& a = newVertices[static_cast<size_t>(corner[0])];
        const Vec3& b = newVertices[static_cast<size_t>(corner[1])];
        const Vec3& c = newVertices[static_cast<size_t>(corner[2])];
        if (SamePoint(a, b) || SamePoint(b, c) || SamePoint(a, c)) continue;
        // The same corners in the same order: the key covers the three rotations as one text,
        // so only an exact repeat matches it.
        if (!keys.insert(TriangleKey{corner[0], corner[1], corner[2]}).second) continue;
        newTriangles.insert(newTriangles.end(), {corner[0], corner[1], corner[2]});
    }
    meshBuffer.Override(newVertices, newTriangles, newColors);
}

void SeparateTriangles(MeshBuffer& meshBuffer) {
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    std::vector<Vec3> newVertices;
    std::vector<Vec4> newColors;
    std::vector<int32_t> newTriangles;
    newVertices.reserve(triangles.size());
    newColors.reserve(triangles.size());
    newTriangles.reserve(triangles.size());
    for (int32_t index : triangles) {
        const auto i = static_cast<size_t>(index);
        newTriangles.push_back(static_cast<int32_t>(newVertices.size()));
        newVertices.push_back(vertices[i]);
        newColors.push_back(i < colors.size() ? colors[i] : Vec4(1.0f));
    }
    meshBuffer.Override(newVertices, newTriangles, newColors);
}

void SaveMesh(engine::MeshFilter& /*meshFilter*/, const std::string& /*path*/) {}
void GenerateSecondaryUVSet(engine::Mesh& /*mesh*/) {}

}  // namespace TRUV::RockBaker
