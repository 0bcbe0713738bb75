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

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <memory>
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
// other collider through its own closest-point query. The placed hulls are binned on a grid
// over x and z, so a point meets only the few rocks around it.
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
        BuildGrid();
    }

    bool Check(const Collider* skip, const Vec3& point) const {
        for (size_t i : m_unplaced)
            if (m_entries[i].collider != skip && Touches(m_entries[i], point)) return true;
        if (m_cellsX == 0) return false;
        const int64_t cx = static_cast<int64_t>(std::floor((point.x - m_origin.x) / m_cellSize));
        const int64_t cz = static_cast<int64_t>(std::floor((point.z - m_origin.y) / m_cellSize));
        if (!(cx >= 0 && cz >= 0 && cx < m_cellsX && cz < m_cellsZ)) return false;
        for (size_t i : m_cells[static_cast<size_t>(cz * m_cellsX + cx)])
            if (m_entries[i].collider != skip && Touches(m_entries[i], point)) return true;
        return false;
    }

private:
    struct Entry {
        Collider* collider;
        std::unique_ptr<engine::PlacedHull> placed;
    };

    static bool Touches(const Entry& e, const Vec3& point) {
        if (e.placed) return e.placed->IsWithin(point, SAME_POINT_SQUARED);
        const Vec3 d = e.collider->ClosestPoint(point) - point;
        return glm::dot(d, d) < SAME_POINT_SQUARED;
    }

    void BuildGrid() {
        // Widened by the touching distance so a point just outside a cell's hulls still finds them.
        constexpr float MARGIN = 0.0001f;
        engine::Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        float sizes = 0.0f;
        size_t placed = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].placed) {
                m_unplaced.push_back(i);
                continue;
            }
            const engine::Bounds& b = m_entries[i].placed->WorldBounds();
            if (!std::isfinite(b.min.x) || !std::isfinite(b.max.x) || !std::isfinite(b.min.z) ||
                !std::isfinite(b.max.z)) {
                m_unplaced.push_back(i);
                continue;
            }
            lo = glm::min(lo, engine::Vec2(b.min.x, b.min.z) - MARGIN);
            hi = glm::max(hi, engine::Vec2(b.max.x, b.max.z) + MARGIN);
            sizes += std::max(b.max.x - b.min.x, b.max.z - b.min.z);
            ++placed;
        }
        if (placed == 0) return;
        // Cells about a rock wide, and never more than 64 a side.
        const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
        m_cellSize = std::max({sizes / static_cast<float>(placed), extent / 64.0f, 1e-6f});
        m_origin = lo;
        m_cellsX = static_cast<int64_t>((hi.x - lo.x) / m_cellSize) + 1;
        m_cellsZ = static_cast<int64_t>((hi.y - lo.y) / m_cellSize) + 1;
        m_cells.assign(static_cast<size_t>(m_cellsX * m_cellsZ), {});
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].placed ||
                std::find(m_unplaced.begin(), m_unplaced.end(), i) != m_unplaced.end())
                continue;
            const engine::Bounds& b = m_entries[i].placed->WorldBounds();
            const auto cell = [&](float v, float origin, int64_t count) {
                return std::clamp(static_cast<int64_t>(std::floor((v - origin) / m_cellSize)), int64_t{0},
                                  count - 1);
            };
            for (int64_t z = cell(b.min.z - MARGIN, m_origin.y, m_cellsZ);
                 z <= cell(b.max.z + MARGIN, m_origin.y, m_cellsZ); ++z)
                for (int64_t x = cell(b.min.x - MARGIN, m_origin.x, m_cellsX);
                     x <= cell(b.max.x + MARGIN, m_origin.x, m_cellsX); ++x)
                    m_cells[static_cast<size_t>(z * m_cellsX + x)].push_back(i);
        }
    }

    // The rocks share a handful of templates: one hull each.
    const engine::ConvexHull& HullOf(const engine::Mesh* mesh) {
        auto it = m_hulls.find(mesh);
        if (it == m_hulls.end()) it = m_hulls.emplace(mesh, engine::ConvexHull::FromMesh(*mesh)).first;
        return it->second;
    }

    std::vector<Entry> m_entries;
    std::map<const engine::Mesh*, engine::ConvexHull> m_hulls;
    std::vector<size_t> m_unplaced;
    std::vector<std::vector<size_t>> m_cells;
    engine::Vec2 m_origin{0.0f};
    float m_cellSize = 1.0f;
    int64_t m_cellsX = 0;
    int64_t m_cellsZ = 0;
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

// Buckets of the kept vertices by cells a little over twice the weld distance wide: whatever lies
// within the distance of a point is in the 2 x 2 x 2 cells on the point's side of its own cell.
// Open addressing over flat arrays; each cell chains its vertices in rising index order.
class WeldGrid {
public:
    // Empties the grid for a weld of `vertices`; the tables keep their memory between bakes.
    void Reset(float threshold, std::span<const Vec3> vertices) {
        float extent = 0.0f;
        for (const Vec3& v : vertices)
            if (Finite(v)) extent = std::max({extent, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
        // Wider than twice the threshold against rounding; never so fine that cell numbers overflow.
        m_cell = std::max(static_cast<double>(threshold) * 2.02, static_cast<double>(extent) / (1 << 20));
        size_t size = 16;
        while (size < vertices.size() * 2) size *= 2;
        m_slots.assign(size, Slot{});
        m_exact.assign(size, ExactSlot{});
        m_mask = size - 1;
        m_next.clear();
    }

    // The first kept vertex strictly closer than sqrt(q), or -1.
    int32_t Find(const Vec3& p, float q, const std::vector<Vec3>& kept) const {
        if (!Finite(p)) return -1;
        // A position met before has the same answer: later vertices only have higher indices.
        if (q > 0.0f)
            if (const int32_t seen = Seen(p); seen >= 0) return seen;
        int64_t lo[3];
        for (int a = 0; a < 3; ++a) {
            const double scaled = p[a] / m_cell;
            const double cell = std::floor(scaled);
            lo[a] = static_cast<int64_t>(cell) - (scaled - cell < 0.5 ? 1 : 0);
        }
        int32_t best = -1;
        for (int64_t dx = 0; dx < 2; ++dx)
            for (int64_t dy = 0; dy < 2; ++dy)
                for (int64_t dz = 0; dz < 2; ++dz) {
                    const Slot* slot = Lookup(Key{lo[0] + dx, lo[1] + dy, lo[2] + dz});
                    if (!slot) continue;
                    // Indices rise along a chain, so its first match is its earliest.
                    for (int32_t i = slot->head; i >= 0 && (best < 0 || i < best);
                         i = m_next[static_cast<size_t>(i)]) {
                        const Vec3 d = kept[static_cast<size_t>(i)] - p;
                        if (glm::dot(d, d) < q) {
                            best = i;
                            break;
                        }
                    }
                }
        return best;
    }

    // Remembers the answer for a corner at exactly this position.
    void Remember(const Vec3& p, int32_t index) {
        if (!Finite(p)) return;
        const Exact key = ExactOf(p);
        size_t at = HashExact(key) & m_mask;
        while (m_exact[at].index >= 0 && !(m_exact[at].key == key)) at = (at + 1) & m_mask;
        m_exact[at] = {key, index};
    }

    // Kept vertices are added in index order 0, 1, 2, ...
    void Add(const Vec3& p) {
        const auto index = static_cast<int32_t>(m_next.size());
        m_next.push_back(-1);
        if (!Finite(p)) return;
        const Key key{CellOf(p.x), CellOf(p.y), CellOf(p.z)};
        size_t at = Hash(key) & m_mask;
        while (m_slots[at].head >= 0 && !(m_slots[at].key == key)) at = (at + 1) & m_mask;
        Slot& slot = m_slots[at];
        if (slot.head < 0) {
            slot.key = key;
            slot.head = index;
        } else {
            m_next[static_cast<size_t>(slot.tail)] = index;
        }
        slot.tail = index;
    }

private:
    struct Key {
        int64_t x = 0, y = 0, z = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        int32_t head = -1;
        int32_t tail = -1;
    };
    struct Exact {
        uint32_t x = 0, y = 0, z = 0;
        bool operator==(const Exact&) const = default;
    };
    struct ExactSlot {
        Exact key;
        int32_t index = -1;
    };

    static Exact ExactOf(const Vec3& p) {
        return {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)};
    }
    static size_t HashExact(const Exact& k) {
        return Mix((static_cast<uint64_t>(k.x) << 32 | k.y) * 0x9E3779B97F4A7C15ull + k.z);
    }
    int32_t Seen(const Vec3& p) const {
        const Exact key = ExactOf(p);
        for (size_t at = HashExact(key) & m_mask;; at = (at + 1) & m_mask) {
            const ExactSlot& slot = m_exact[at];
            if (slot.index < 0) return -1;
            if (slot.key == key) return slot.index;
        }
    }

    static bool Finite(const Vec3& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    // A full 64-bit mix: cells of a lattice collide badly under plain multiply-and-xor.
    static size_t Mix(uint64_t h) {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        return static_cast<size_t>(h ^ (h >> 33));
    }
    static size_t Hash(const Key& k) {
        return Mix(static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull +
                   static_cast<uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + static_cast<uint64_t>(k.z));
    }
    int64_t CellOf(float v) const { return static_cast<int64_t>(std::floor(v / m_cell)); }
    const Slot* Lookup(const Key& key) const {
        for (size_t at = Hash(key) & m_mask;; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (slot.head < 0) return nullptr;
            if (slot.key == key) return &slot;
        }
    }

    double m_cell = 1.0;
    std::vector<Slot> m_slots;
    std::vector<ExactSlot> m_exact;
    size_t m_mask = 0;
    std::vector<int32_t> m_next;
};

// The kept triangles by their corners in order, open addressing over a reused table.
class TriangleSet {
public:
    void Reset(size_t capacity) {
        size_t size = 16;
        while (size < capacity * 2) size *= 2;
        m_slots.assign(size, Slot{});
        m_mask = size - 1;
    }
    // False when the same corners in the same order were inserted before.
    bool Insert(int32_t a, int32_t b, int32_t c) {
        uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b)) *
                         0x9E3779B97F4A7C15ull +
                     static_cast<uint32_t>(c);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        for (size_t at = static_cast<size_t>(h) & m_mask;; at = (at + 1) & m_mask) {
            Slot& slot = m_slots[at];
            if (slot.a < 0) {
                slot = {a, b, c};
                return true;
            }
            if (slot.a == a && slot.b == b && slot.c == c) return false;
        }
    }

private:
    struct Slot {
        int32_t a = -1, b = -1, c = -1;
    };
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

// Output lists of the vertex passes, reused so repeated bakes do not allocate.
struct VertexLists {
    std::vector<Vec3> vertices;
    std::vector<Vec4> colors;
    std::vector<int32_t> triangles;
    void Clear() {
        vertices.clear();
        colors.clear();
        triangles.clear();
    }
};

struct WeldWork {
    VertexLists lists;
    WeldGrid grid;
    TriangleSet keys;
};

WeldWork& Work() {
    static WeldWork work;
    return work;
}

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
    WeldWork& work = Work();
    work.lists.Clear();
    std::vector<Vec3>& newVertices = work.lists.vertices;
    std::vector<Vec4>& newColors = work.lists.colors;
    std::vector<int32_t>& newTriangles = work.lists.triangles;
    work.keys.Reset(triangles.size() / 3);
    WeldGrid& grid = work.grid;
    grid.Reset(threshold, vertices);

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
                grid.Add(p);
            }
            grid.Remember(p, found);
            corner[k] = found;
        }
        const Vec3& a = newVertices[static_cast<size_t>(corner[0])];
        const Vec3& b = newVertices[static_cast<size_t>(corner[1])];
        const Vec3& c = newVertices[static_cast<size_t>(corner[2])];
        if (SamePoint(a, b) || SamePoint(b, c) || SamePoint(a, c)) continue;
        // The same corners in the same order: the key covers the three rotations as one text,
        // so only an exact repeat matches it.
        if (!work.keys.Insert(corner[0], corner[1], corner[2])) continue;
        newTriangles.insert(newTriangles.end(), {corner[0], corner[1], corner[2]});
    }
    meshBuffer.Override(newVertices, newTriangles, newColors);
}

void SeparateTriangles(MeshBuffer& meshBuffer) {
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    VertexLists& lists = Work().lists;
    lists.Clear();
    std::vector<Vec3>& newVertices = lists.vertices;
    std::vector<Vec4>& newColors = lists.colors;
    std::vector<int32_t>& newTriangles = lists.triangles;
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
