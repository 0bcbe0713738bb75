/*
 * Walks a live tree depth first and writes JSON with the keys BuildNode reads. Components hand
 * over their own fields through VisitFields, and an encoder passed down the recursion decides how
 * their references look. The one-argument overload supplies an encoder built on PathInTree, whose
 * paths have the form Resolve expects for a template.
 */
#include "engine/content/ObjectTreeWriter.h"

#include "engine/scene/GameObject.h"

namespace engine {

nlohmann::json WriteObjectTree(GameObject& root, const JsonFieldWriter::ReferenceEncoder& encoder) {
    nlohmann::json out = nlohmann::json::object();
    const Transform& transform = root.GetTransform();
    const Vec3& p = transform.GetLocalPosition();
    const Quat& q = transform.GetLocalRotation();
    const Vec3& s = transform.GetLocalScale();
    out["name"] = root.GetName();
    out["tag"] = root.GetTag();
    out["layer"] = root.GetLayer();
    out["active"] = root.ActiveSelf();
    out["position"] = {p.x, p.y, p.z};
    out["rotation"] = {q.x, q.y, q.z, q.w};
    out["scale"] = {s.x, s.y, s.z};
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : root.Components()) {
        if (!component->IsAlive()) continue;
        nlohmann::json entry = nlohmann::json::object();
        entry["type"] = std::string(component->TypeName());
        // Written only when false; without the key BuildComponent does not call SetEnabled.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            behaviour && !behaviour->IsEnabled())
            entry["enabled"] = false;
        JsonFieldWriter writer(entry, encoder);
        component->VisitFields(writer);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    // Dead children are skipped, so they take no place in the preorder count that a copy's
    // references use.
    for (Transform* child : transform.Children())
        if (child->GetGameObject().IsAlive())
            children.push_back(WriteObjectTree(child->GetGameObject(), encoder));
    out["children"] = std::move(children);
    return out;
}

std::string PathInTree(const GameObject& root, const GameObject& object) {
    if (&object == &root) return ".";
    std::string path;
    // Climbs from the object and puts each name in front: "Hand", then "Arm/Hand". The root's own
    // name is left out, and running out of parents first means the object is outside.
    for (const GameObject* at = &object; at != &root;) {
        path = path.empty() ? at->GetName() : at->GetName() + "/" + path;
        const Transform* parent = at->GetTransform().GetParent();
        if (!parent) return {};
        at = &parent->GetGameObject();
    }
    return path;
}

nlohmann::json WriteObjectTree(GameObject& root) {
    return WriteObjectTree(root, [&root](GameObject* target) -> nlohmann::json {
        if (!target) return nullptr;
        const std::string path = PathInTree(root, *target);
        // An empty path becomes null, because Resolve would reject an empty string.
        return path.empty() ? nlohmann::json() : nlohmann::json(path);
    });
}

}  // namespace engine
