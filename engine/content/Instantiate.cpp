/*
 * Builds new object trees from templates or from live objects, in both cases through
 * ObjectTreeBuilder::Run. A template goes straight to the builder, with an optional pose. A live
 * object is first written to JSON with its references encoded as numbers, and the builder then
 * makes the copy from that JSON.
 */
#include "engine/content/Instantiate.h"

#include "engine/Engine.h"
#include "engine/content/ObjectTreeBuilder.h"
#include "engine/content/ObjectTreeWriter.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <unordered_map>

namespace engine {

namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
};

Scene& SceneFor(Transform* parent) {
    return parent ? parent->GetGameObject().GetScene() : Engine::Current().GetScene();
}

GameObject* BuildTemplate(const Template& tmpl, Transform* parent, const std::optional<Pose>& pose) {
    GameObject* root = nullptr;
    ObjectTreeBuilder::Run(SceneFor(parent), [&](ObjectTreeBuilder& builder) {
        root = builder.BuildTemplate(tmpl, parent);
        // The pose is set inside the callback because the behaviours are awake once Run returns,
        // and they would have seen the template's own pose.
        if (pose) {
            root->GetTransform().SetPosition(pose->position);
            root->GetTransform().SetRotation(pose->rotation);
        }
    });
    return root;
}

// The root gets 0 and a parent comes before its children. A dead child is skipped with its whole
// subtree.
void NumberInPreorder(GameObject& object, std::unordered_map<const GameObject*, size_t>& order) {
    const size_t next = order.size();
    order.emplace(&object, next);
    for (Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().IsAlive()) NumberInPreorder(child->GetGameObject(), order);
}

}  // namespace

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    return BuildTemplate(tmpl, parent, std::nullopt);
}

GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent) {
    return BuildTemplate(tmpl.Get(), parent, std::nullopt);
}

GameObject* Instantiate(const TemplateRef& tmpl, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    return BuildTemplate(tmpl.Get(), parent, Pose{position, rotation});
}

GameObject* Instantiate(GameObject& original, Transform* parent) {
    std::unordered_map<const GameObject*, size_t> order;
    NumberInPreorder(original, order);
    std::vector<GameObject*> outside;
    // A target inside the tree becomes its preorder number, so the reference can follow the copy.
    // Any other target becomes {"outside": n}, where n is its place in the outside list; repeated
    // targets share one entry.
    nlohmann::json tree = WriteObjectTree(original, [&](GameObject* target) -> nlohmann::json {
        if (!target) return nullptr;
        if (auto it = order.find(target); it != order.end()) return it->second;
        auto known = std::find(outside.begin(), outside.end(), target);
        if (known == outside.end()) known = outside.insert(outside.end(), target);
        return {{"outside", static_cast<size_t>(known - outside.begin())}};
    });
    // The written tree is given the world pose here, since a root has no parent to supply the rest
    // of it.
    if (!parent) {
        const Vec3 p = original.GetTransform().GetPosition();
        const Quat q = original.GetTransform().GetRotation();
        tree["position"] = {p.x, p.y, p.z};
        tree["rotation"] = {q.x, q.y, q.z, q.w};
    }
    GameObject* copy = nullptr;
    const std::string label = "copy of \"" + original.GetName() + "\"";
    // Without a parent the copy goes into the original's scene, not the engine's current one as
    // for templates.
    ObjectTreeBuilder::Run(parent ? SceneFor(parent) : original.GetScene(), [&](ObjectTreeBuilder& builder) {
        copy = builder.BuildCopy(tree, outside, parent, label);
    });
    return copy;
}

// The index counts live components only, because the decrement is skipped for dead ones. With live
// A, dead B and live C, index 1 gives C; an index past the end gives null.
Component* ComponentAt(const GameObject& object, size_t index) {
    for (const auto& component : object.Components())
        if (component->IsAlive() && index-- == 0) return component.get();
    return nullptr;
}

// Counts the same way as ComponentAt, so the two must change together. A component not on the
// object gives the number of live ones, for which ComponentAt returns null.
size_t IndexOfComponent(const GameObject& object, const Component& component) {
    size_t index = 0;
    for (const auto& c : object.Components()) {
        if (c.get() == &component) return index;
        if (c->IsAlive()) ++index;
    }
    return index;
}

}  // namespace engine
