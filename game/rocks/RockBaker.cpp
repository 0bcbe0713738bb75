// The bake sequence: snapshot, shrink the colliders and let them settle, combine, weld, build
// the mesh, put back what must go back. The mesh passes are in RockBakePasses.cpp.
#include "game/rocks/RockBaker.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Task.h"
#include "engine/time/Wait.h"
#include "game/rocks/BakeSnapshot.h"
#include "game/rocks/ColliderProbes.h"
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/MeshSplitter.h"
#include "game/rocks/RockGenerator.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace TRUV::RockBaker {

using engine::Collider;
using engine::Vec3;
using engine::Vec4;

namespace {

// A local scale of 2 becomes 1.96 for the length of the combine.
constexpr float RESIZE_DOWN = 0.98f;
constexpr int SETTLE_MILLISECONDS = 100;

// A plain bool without a lock, so bakes have to be started and resumed on one thread.
bool g_baking = false;

// Holds one rock at a time. ROCK_CAPACITY limits indices as well, so a rock of more than 333
// triangles throws.
MeshBuffer& TmpBuffer() {
    static MeshBuffer buffer(ROCK_CAPACITY);
    return buffer;
}

// Lives in the bake coroutine's frame, so the flag stays set across the wait and is cleared on
// every way out, early return and exception included.
class BakingFlag {
public:
    BakingFlag() { g_baking = true; }
    ~BakingFlag() { g_baking = false; }
    BakingFlag(const BakingFlag&) = delete;
    BakingFlag& operator=(const BakingFlag&) = delete;
};

// Only failures are logged; success is told to the callback alone, and an empty callback is
// skipped.
void Report(const BakeCallback& onDone, BakeResult result) {
    if (!result.ok) engine::Log::Error("Rock bake failed: " + result.error);
    if (onDone) onDone(result);
}

// The merged buffer as a finished mesh named `name`.
std::shared_ptr<engine::Mesh> BuildMesh(const MeshBuffer& merge, const BakeParameters& parameters,
                                        const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(merge.GetMesh());
    mesh->Optimize();
    mesh->RecalculateNormals();
    if (parameters.generateSecondaryUVSet) mesh->uv = mesh->uv2;
    mesh->name = name;
    return mesh;
}

void AttachCollider(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh) {
    // Reuses a collider already on the object, so repeated bakes do not pile up components.
    auto* collider = object.GetComponent<engine::MeshCollider>();
    if (!collider) collider = object.AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(mesh);
}

// The bake after its wait: steps 4 to 8. Throws on failure, having changed nothing but the
// merge buffer.
void FinishBake(RockGenerator& generator, const BakeParameters& parameters, engine::MeshFilter& target,
                const BakeSnapshot& snapshot, const Vec3& rootPosition) {
    // Has to run before the scales are restored, as the buried-face test needs the shrunk
    // colliders.
    CombineAllMeshes(generator, parameters);
    MeshBuffer& merge = MergeBuffer();
    if (parameters.optimize) {
        // Put back the exact scales: multiplying by 1/0.98 would drift a little every bake.
        snapshot.RestoreScales();
        if (parameters.mergeVerticesThreshold > 0.0f) {
            MergeCloseVertices(merge, parameters.mergeVerticesThreshold);
            // Must follow the weld: the other way round, the weld would join the separated corners
            // again. A threshold of zero or less skips both passes.
            SeparateTriangles(merge);
        }
    }
    // Combining and welding, the steps that can overflow, are over by now, so a failure there
    // never reaches the target's old mesh.
    const std::shared_ptr<engine::Mesh> mesh = BuildMesh(merge, parameters, target.GetGameObject().GetName());
    target.SetSharedMesh(mesh);
    generator.GetTransform().SetPosition(rootPosition);
    target.GetTransform().SetPosition(rootPosition);
    if (parameters.addCollider) AttachCollider(target.GetGameObject(), mesh);
}

// Moves the generator and the target to the origin; where the cluster's root stood before.
Vec3 MoveToOrigin(RockGenerator& generator, engine::MeshFilter& target) {
    engine::Transform* root = generator.GetRoot();
    // Read before the moves below, which would carry along a root parented to the generator.
    // Without a root the generator's own position stands in.
    const Vec3 rootPosition = root ? root->GetPosition() : generator.GetTransform().GetPosition();
    target.GetTransform().SetPosition(Vec3(0.0f));
    generator.GetTransform().SetPosition(Vec3(0.0f));
    return rootPosition;
}

// Takes handles because the objects can be destroyed during the wait, and the parameters by value
// because the caller's copy may be gone when the task resumes.
engine::Task<> BakeTask(engine::Handle<RockGenerator> generator, BakeParameters parameters,
                        engine::Handle<engine::MeshFilter> target, BakeCallback onDone) {
    BakingFlag flag;
    RockGenerator* gen = generator.Get();
    engine::MeshFilter* filter = target.Get();
    if (!gen || !filter) {
        Report(onDone, {false, "the generator or the target was destroyed"});
        co_return;
    }
    // Taken before anything moves or shrinks, so it holds the original state.
    const BakeSnapshot snapshot = BakeSnapshot::Take(*gen, *filter);
    const Vec3 rootPosition = MoveToOrigin(*gen, *filter);
    if (parameters.optimize) {
        const std::vector<engine::MeshCollider*> meshColliders = gen->GetColliders();
        const std::vector<Collider*> colliders(meshColliders.begin(), meshColliders.end());
        ResizeColliders(colliders, RESIZE_DOWN);
        co_await engine::WaitRealMilliseconds(SETTLE_MILLISECONDS);
    }

    BakeResult result;
    try {
        // Pointers from before the wait may dangle, so both are looked up again through their
        // handles.
        gen = generator.Get();
        filter = target.Get();
        if (!gen || !filter) throw std::runtime_error("the generator or the target was destroyed");
        FinishBake(*gen, parameters, *filter, snapshot, rootPosition);
        result.ok = true;
    } catch (const std::exception& e) {
        // Needed only on failure, since FinishBake sets the positions itself on success.
        snapshot.RestorePositions();
        result.error = e.what();
    }
    // Covers both outcomes. After an optimized bake that succeeded it is a second restore,
    // harmless because it sets stored values rather than multiplying.
    snapshot.RestoreScales();
    // The flag is still set while the callback runs, so a Bake started from inside it is refused.
    Report(onDone, std::move(result));
}

// One rock's mesh into `tmp` in world space, cropped and cleared as the parameters ask.
void PrepareRock(MeshBuffer& tmp, const engine::MeshFilter& holder, const BakeParameters& parameters,
                 const ColliderProbes* probes) {
    tmp.Clear();
    tmp.Append(*holder.GetSharedMesh());
    const engine::Mat4 toWorld = holder.GetTransform().LocalToWorldMatrix();
    // The fourth component of 1 lets the matrix's translation apply. This comes before the crop
    // and the buried-face test, which both work in world space.
    for (Vec3& v : tmp.Vertices()) v = Vec3(toWorld * Vec4(v, 1.0f));
    // During a bake the generator stands at the origin, so height 0 is relative to it and not to
    // where it stood in the scene. Cropping first means the new cut corners are tested for burial
    // too.
    if (parameters.crop) MeshSplitter::Split(tmp, Plane{Vec3(0.0f, 1.0f, 0.0f), 0.0f});
    // The rock's own collider is skipped; its corners would otherwise count as buried in it.
    if (probes) ClearInsidePolys(tmp, *probes, holder.GetGameObject().GetComponentInChildren<Collider>());
}

}  // namespace

bool IsBaking() {
    return g_baking;
}

// Keeps the last combined cluster until the next CombineAllMeshes. The capacity allows at most
// 50000 triangles.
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
    // True only means the bake was started; its outcome arrives through `onDone`.
    BakeTask(engine::HandleOf(generator), parameters, engine::HandleOf(target), std::move(onDone));
    return true;
}

void CombineAllMeshes(const RockGenerator& generator, const BakeParameters& parameters) {
    MeshBuffer& merge = MergeBuffer();
    merge.Clear();
    engine::Transform* root = generator.GetRoot();
    // No root means no rocks: the merge buffer stays empty and this is not an error.
    if (!root) return;
    const engine::GameObject& rootObject = root->GetGameObject();
    const std::vector<Collider*> colliders = rootObject.GetComponentsInChildren<Collider>();
    // SHARP clusters keep their buried faces even when optimizing.
    const bool clearInside = parameters.optimize && generator.GetType() != ERockType::SHARP;
    std::unique_ptr<ColliderProbes> probes;
    // Placed once for all rocks from the colliders' current transforms, so any shrinking must be
    // done by now. Left null, it tells PrepareRock to skip the test.
    if (clearInside) probes = std::make_unique<ColliderProbes>(colliders);

    MeshBuffer& tmp = TmpBuffer();
    for (engine::MeshFilter* holder : rootObject.GetComponentsInChildren<engine::MeshFilter>()) {
        // PrepareRock dereferences the mesh, so holders without one are passed over here.
        if (!holder->GetSharedMesh()) continue;
        PrepareRock(tmp, *holder, parameters, probes.get());
        // Shifts this rock's indices past the rocks already merged. An overflow here leaves the
        // earlier rocks in the buffer until the next call clears it.
        merge.Append(tmp);
    }
}

}  // namespace TRUV::RockBaker
