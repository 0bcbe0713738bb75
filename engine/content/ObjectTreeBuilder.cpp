/*
 * Turns object-tree JSON into scene objects in two stages: the Build methods create objects and
 * components by recursion, then Finish binds the references they queued and validates the
 * components. BuildNode and BuildContents call each other down the tree, while a node with a
 * "template" key goes through BuildTemplateNode, which builds the copy first and layers the node's
 * own keys, contents and "set" entries over it. Each scene file, template copy or live copy gets
 * its own Tree, which gives queued references their starting point and errors their label. Finish
 * has to follow the last Build call, because a path may name an object that appears later.
 */
#include "engine/content/ObjectTreeBuilder.h"

#include "engine/content/AssetCheck.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"
#include "engine/content/TemplateStage.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::string_view COMMENT_KEY = "//";
// Another key in a node is an error, so a misspelt one is reported instead of ignored. "set"
// passes this list, but BuildNode then refuses it unless the node also has "template".
constexpr std::array OBJECT_KEYS = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                    "scale", "components", "children", "template", "set",      "//"};

std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Keeps empty parts: "a//b" gives "a", "", "b", and an empty path gives one empty part. The result
// therefore has at least one element, which lets Resolve read parts[0].
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        parts.emplace_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

// The live objects reached from `from` by the names in parts[first..].
std::vector<GameObject*> Descend(std::vector<GameObject*> from, const std::vector<std::string>& parts,
                                 size_t first) {
    // Every match is carried to the next level, so with two children named "Arm" that each hold
    // one "Hand", "Arm/Hand" yields two objects; the callers accept exactly one. When first equals
    // parts.size(), the starting objects come back unchanged, as for a scene path that is just a
    // root's name.
    for (size_t i = first; i < parts.size(); ++i) {
        std::vector<GameObject*> next;
        for (GameObject* candidate : from)
            for (Transform* child : candidate->GetTransform().Children())
                if (child->GetGameObject().IsAlive() && child->GetGameObject().GetName() == parts[i])
                    next.push_back(&child->GetGameObject());
        from.swap(next);
    }
    return from;
}

}  // namespace

// One reference field waiting for Finish. It copies the JSON value and the object path, because
// the sink that reported them is gone by then; owner and topField let SetFields find and drop it.
struct ObjectTreeBuilder::PendingReference {
    ReferenceSlot slot;
    nlohmann::json value;
    // Points into m_trees, a deque, so later emplace_back calls do not move the Tree.
    const Tree* tree;
    std::string objectPath;
    std::string field;
    const Component* owner;
    std::string topField;  // "m_targets" for "Probe.m_targets[2]"
};

namespace {
// For "Probe.m_targets[2]" the dot is at 5 and the next "[" at 15, so nine characters from 6 are
// taken: "m_targets". A label without a dot is returned whole. SetFields compares the result with
// the keys of a "set" entry.
std::string TopField(const std::string& label) {
    const size_t dot = label.find('.');
    if (dot == std::string::npos) return label;
    const size_t end = label.find_first_of(".[", dot + 1);
    return label.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
}
}  // namespace

// Receives what JsonFieldReader reports while one component's fields are visited. It holds
// references to the tree, path and component, so it must not outlive the call that made it.
class ObjectTreeBuilder::FieldSink final : public JsonFieldSink {
public:
    FieldSink(ObjectTreeBuilder& builder, const Tree& tree, const std::string& objectPath,
              const Component& owner)
        : m_builder(builder), m_tree(tree), m_objectPath(objectPath), m_owner(owner) {}

    [[noreturn]] void Fail(const std::string& problem) override {
        throw ContentError(m_tree.label, m_objectPath, problem);
    }
    void OnReference(const std::string& field, ReferenceSlot slot, const nlohmann::json& value) override {
        // The target may be built later in the file, so the lookup waits for Finish.
        auto reference = std::make_unique<PendingReference>(
            PendingReference{slot, value, &m_tree, m_objectPath, field, &m_owner, TopField(field)});
        m_builder.m_references.push_back(std::move(reference));
    }
    void OnAsset(const std::string& field, const AssetSlot& slot) override {
        CheckAssetField(slot, field, m_tree.label, m_objectPath);
    }

private:
    ObjectTreeBuilder& m_builder;
    const Tree& m_tree;
    const std::string& m_objectPath;
    const Component& m_owner;
};

ObjectTreeBuilder::ObjectTreeBuilder(Scene& scene) : m_scene(scene) {}

// Defined here because m_references holds unique_ptrs to PendingReference, which the header only
// declares; deleting one needs the complete type.
ObjectTreeBuilder::~ObjectTreeBuilder() = default;

void ObjectTreeBuilder::Run(Scene& scene, const std::function<void(ObjectTreeBuilder&)>& build) {
    ObjectTreeBuilder builder(scene);
    // Only a live build may take copies from the template stage; the builder in BuildAhead leaves
    // this false and builds everything from the JSON.
    builder.m_live = true;
    scene.BeginDeferredWake();
    try {
        build(builder);
        builder.Finish();
    } catch (...) {
        // Destroying comes before EndDeferredWake, so the objects of a failed build are dealt with
        // before waking resumes. The exception then goes on to the caller.
        builder.DestroyBuilt();
        scene.EndDeferredWake();
        throw;
    }
    scene.EndDeferredWake();
}

void ObjectTreeBuilder::Check(const Template& tmpl) {
    if (tmpl.m_check != Template::Check::NOT_YET) return;  // done, or being checked further up
    // Set before building, so a Check of this template made during the build returns at once
    // instead of recursing.
    tmpl.m_check = Template::Check::RUNNING;
    try {
        Scene scratch;
        BuildAhead(tmpl, scratch);
    } catch (...) {
        // A failed template goes back to NOT_YET, so the next Check builds it again rather than
        // taking it as passed.
        tmpl.m_check = Template::Check::NOT_YET;
        throw;
    }
    tmpl.m_check = Template::Check::DONE;
}

GameObject* ObjectTreeBuilder::BuildAhead(const Template& tmpl, Scene& scene) {
    // The scene never ends its deferral: nothing built here wakes until another scene takes it.
    ObjectTreeBuilder builder(scene);
    scene.BeginDeferredWake();
    GameObject* root = builder.BuildTemplate(tmpl, nullptr);
    builder.Finish();
    return root;
}

GameObject* ObjectTreeBuilder::BuildTemplate(const Template& tmpl, Transform* parent) {
    if (TemplateStage* stage = m_live ? TemplateStage::Current() : nullptr) {
        if (GameObject* root = stage->Take(tmpl, m_scene)) {
            // Bound and checked when it was built; it wakes with the rest of this build.
            if (parent) root->GetTransform().SetParent(parent, false);
            // Recorded like a freshly made object, so a failure later in this build destroys it
            // too. Nothing goes into m_references or m_components, so Finish does not bind or
            // validate the copy a second time.
            m_built.push_back(root);
            m_trees.emplace_back(Tree{TreeKind::TEMPLATE, tmpl.Label(), {root}, {}, {}});
            return root;
        }
    }
    // If A contains B and B contains A, the stack is [A, B] when A comes up again, and the build
    // stops here instead of recursing without end. Using one template twice side by side is
    // allowed, because its path is popped after each copy.
    if (std::find(m_templateStack.begin(), m_templateStack.end(), tmpl.Path()) != m_templateStack.end())
        throw ContentError(tmpl.Label(), "", "the template contains itself");
    m_templateStack.push_back(tmpl.Path());
    // A template gets its own Tree even inside another file, so paths written in it start at its
    // own root. This reference stays valid while nested templates append more trees to the deque.
    Tree& tree = m_trees.emplace_back(Tree{TreeKind::TEMPLATE, tmpl.Label(), {}, {}, {}});
    GameObject* root = BuildNode(tmpl.Root(), parent, tree, "");
    m_templateStack.pop_back();
    return root;
}

std::vector<GameObject*> ObjectTreeBuilder::BuildScene(const nlohmann::json& file, const std::string& label) {
    Tree& tree = m_trees.emplace_back(Tree{TreeKind::SCENE, label, {}, {}, {}});
    if (!file.is_object())
        throw ContentError(label, "", "a scene is an object with \"objects\", not " + DescribeJson(file));
    for (const auto& [key, value] : file.items())
        if (key != "objects" && key != COMMENT_KEY)
            throw ContentError(label, "", "unknown key \"" + key + "\"");
    auto objects = file.find("objects");
    if (objects == file.end() || !objects->is_array())
        throw ContentError(label, "", "a scene needs a list \"objects\"");
    for (const auto& node : *objects) BuildNode(node, nullptr, tree, "");
    return tree.roots;
}

GameObject* ObjectTreeBuilder::BuildCopy(const nlohmann::json& object, std::vector<GameObject*> outside,
                                         Transform* parent, const std::string& label) {
    Tree& tree = m_trees.emplace_back(Tree{TreeKind::COPY, label, {}, {}, std::move(outside)});
    return BuildNode(object, parent, tree, "");
}

GameObject* ObjectTreeBuilder::BuildNode(const nlohmann::json& node, Transform* parent, Tree& tree,
                                         const std::string& parentPath) {
    if (!node.is_object())
        throw ContentError(tree.label, parentPath,
                           "an object entry must be an object, got " + DescribeJson(node));
    // Errors can arise before the object exists, so they name it from the JSON, or "?" when there
    // is no usable name.
    const std::string shownName =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?";
    for (const auto& [key, value] : node.items())
        if (std::find(OBJECT_KEYS.begin(), OBJECT_KEYS.end(), key) == OBJECT_KEYS.end())
            throw ContentError(tree.label, ChildPath(parentPath, shownName), "unknown key \"" + key + "\"");
    if (node.contains("template")) return BuildTemplateNode(node, parent, tree, parentPath);
    if (node.contains("set"))
        throw ContentError(tree.label, ChildPath(parentPath, shownName),
                           "\"set\" is only for template copies");

    auto name = node.find("name");
    if (name == node.end() || !name->is_string())
        throw ContentError(tree.label, ChildPath(parentPath, "?"), "an object needs a \"name\" string");
    GameObject* object = m_scene.CreateObject(name->get<std::string>(), parent);
    m_built.push_back(object);
    // Top-level scene objects have no parent and all become roots. A template or copy may be built
    // under a parent, so its first object counts as the root because the list is still empty.
    if (!parent || tree.roots.empty()) tree.roots.push_back(object);
    // Added before the children are built, which makes the order preorder: the root is 0, its
    // first child 1, that child's first child 2. The numeric references of a copy index this list.
    tree.order.push_back(object);
    const std::string path = ChildPath(parentPath, object->GetName());
    ApplyObjectKeys(node, *object, tree, path);
    BuildContents(node, *object, tree, path);
    return object;
}

GameObject* ObjectTreeBuilder::BuildTemplateNode(const nlohmann::json& node, Transform* parent, Tree& tree,
                                                 const std::string& parentPath) {
    const std::string shownName =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?";
    const nlohmann::json& path = node["template"];
    if (!path.is_string())
        throw ContentError(tree.label, ChildPath(parentPath, shownName),
                           "\"template\" must be a content path, got " + DescribeJson(path));
    // Template::Load makes the same check, but doing it here lets the error name the enclosing
    // file and object.
    const std::string problem = AssetProblem(TemplateRef::ASSET_KIND, path.get<std::string>());
    if (!problem.empty() || path.get<std::string>().empty())
        throw ContentError(tree.label, ChildPath(parentPath, shownName),
                           problem.empty() ? "\"template\" is empty" : problem);
    // Holding this pointer keeps the template alive for the whole build, even if the cache is
    // cleared meanwhile.
    const std::shared_ptr<const Template> tmpl = Template::Load(path.get<std::string>());
    GameObject* object = BuildTemplate(*tmpl, parent);
    if (!parent || tree.roots.empty()) tree.roots.push_back(object);
    // Without a "name" the copy keeps the name of the template's root. The object path is worked
    // out after renaming, so later messages show the new name.
    if (auto name = node.find("name"); name != node.end()) {
        if (!name->is_string())
            throw ContentError(tree.label, ChildPath(parentPath, object->GetName()),
                               "\"name\" must be a string");
        object->SetName(name->get<std::string>());
    }
    const std::string objectPath = ChildPath(parentPath, object->GetName());
    ApplyObjectKeys(node, *object, tree, objectPath);
    // Components and children listed in the node are added to those from the template. Their
    // references belong to the enclosing tree, so their paths are resolved against the enclosing
    // file, not the template.
    BuildContents(node, *object, tree, objectPath);
    if (auto set = node.find("set"); set != node.end()) {
        if (!set->is_array())
            throw ContentError(tree.label, objectPath, "\"set\" must be a list, got " + DescribeJson(*set));
        // Runs after BuildContents, so an entry can also reach children the node itself has just
        // added.
        for (const auto& entry : *set) SetFields(entry, *object, tree, objectPath);
    }
    return object;
}

// Finds one object under the copy and one component on it, then runs that component's field visit
// over the entry. "object" defaults to ".", the copy's root; other paths start at that root's
// children.
void ObjectTreeBuilder::SetFields(const nlohmann::json& entry, GameObject& copyRoot, Tree& tree,
                                  const std::string& path) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        throw ContentError(tree.label, path,
                           "a \"set\" entry needs a \"type\" string, got " + DescribeJson(entry));
    const std::string typeName = entry["type"].get<std::string>();
    std::string target = ".";
    if (auto object = entry.find("object"); object != entry.end()) {
        if (!object->is_string())
            throw ContentError(tree.label, path,
                               "\"set\" entry: \"object\" must be a path, got " + DescribeJson(*object));
        target = object->get<std::string>();
    }
    std::vector<GameObject*> found{&copyRoot};
    if (target != ".") found = Descend(std::move(found), SplitPath(target), 0);
    // Zero means the path leads nowhere, and more than one means sibling names repeat; either way
    // there is no single object to change.
    if (found.size() != 1)
        throw ContentError(tree.label, path,
                           "\"set\" entry: path \"" + target + "\" names " + std::to_string(found.size()) +
                               " objects of the copy");
    const std::string targetPath = target == "." ? path : path + "/" + target;
    Component* component = nullptr;
    for (const auto& c : found.front()->Components())
        if (c->IsAlive() && c->TypeName() == typeName) {
            component = c.get();
            break;
        }
    if (!component) throw ContentError(tree.label, targetPath, "\"set\" entry: no " + typeName + " to set");
    // Fields read again may be resized lists: their earlier references would point at freed slots.
    std::erase_if(m_references, [&](const std::unique_ptr<PendingReference>& r) {
        // A new "m_targets" drops the queued "Probe.m_targets[0]", "Probe.m_targets[1]" and so on
        // of this component and leaves the references of its other fields. This must precede
        // VisitFields, which queues the new references under the same owner and field.
        return r->owner == component && entry.contains(r->topField);
    });
    FieldSink sink(*this, tree, targetPath, *component);
    JsonFieldReader reader(entry, typeName, sink, {"type", "object", std::string(COMMENT_KEY)});
    component->VisitFields(reader);
    reader.CheckAllUsed();
}

// Copies the current values into locals, lets the reader overwrite them and writes them all back
// at the end. Keys the node leaves out thus keep what the object had, which for a template copy is
// the template's value, and a bad value throws before the object is changed.
void ObjectTreeBuilder::ApplyObjectKeys(const nlohmann::json& node, GameObject& object, const Tree& tree,
                                        const std::string& path) {
    struct Sink final : JsonFieldSink {
        Sink(const Tree& t, const std::string& p) : tree(t), objectPath(p) {}
        [[noreturn]] void Fail(const std::string& problem) override {
            throw ContentError(tree.label, objectPath, problem);
        }
        void OnReference(const std::string&, ReferenceSlot, const nlohmann::json&) override {}
        void OnAsset(const std::string&, const AssetSlot&) override {}
        const Tree& tree;
        const std::string& objectPath;
    } sink(tree, path);
    // The object's own keys read like fields, so they get the same checks and messages.
    std::string tag = object.GetTag();
    std::string layer = object.GetLayer();
    bool active = object.ActiveSelf();
    Transform& transform = object.GetTransform();
    Vec3 position = transform.GetLocalPosition();
    Quat rotation = transform.GetLocalRotation();
    Vec3 scale = transform.GetLocalScale();
    // A separate object holds just these six keys, so the reader never meets "components" or
    // "children", and a number for "scale" can be replaced without touching the caller's JSON.
    nlohmann::json keys = nlohmann::json::object();
    for (const char* key : {"tag", "layer", "active", "position", "rotation", "scale"})
        if (node.contains(key)) keys[key] = node[key];
    if (keys.contains("scale") && keys["scale"].is_number()) {
        const float uniform = keys["scale"].get<float>();
        // A "scale" of 2 becomes [2, 2, 2], which then reads like a full vector.
        keys["scale"] = {uniform, uniform, uniform};
    }
    JsonFieldReader reader(keys, "", sink);
    reader.Field("tag", tag);
    reader.Field("layer", layer);
    reader.Field("active", active);
    reader.Field("position", position);
    reader.Field("rotation", rotation);
    reader.Field("scale", scale);
    object.SetTag(std::move(tag));
    object.SetLayer(std::move(layer));
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    object.SetActive(active);
}

void ObjectTreeBuilder::BuildContents(const nlohmann::json& node, GameObject& object, Tree& tree,
                                      const std::string& path) {
    if (auto components = node.find("components"); components != node.end()) {
        if (!components->is_array())
            throw ContentError(tree.label, path,
                               "\"components\" must be a list, got " + DescribeJson(*components));
        for (const auto& entry : *components) BuildComponent(entry, object, tree, path);
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array())
            throw ContentError(tree.label, path,
                               "\"children\" must be a list, got " + DescribeJson(*children));
        // Passing the same tree on makes paths in the children start where those of this object
        // do.
        for (const auto& child : *children) BuildNode(child, &object.GetTransform(), tree, path);
    }
}

void ObjectTreeBuilder::BuildComponent(const nlohmann::json& entry, GameObject& object, Tree& tree,
                                       const std::string& path) {
    if (!entry.is_object())
        throw ContentError(tree.label, path,
                           "a component entry must be an object, got " + DescribeJson(entry));
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string())
        throw ContentError(tree.label, path, "a component entry needs a \"type\" string");
    const std::string typeName = type->get<std::string>();
    const ComponentRegistry::Entry* registered = ComponentRegistry::Instance().Find(typeName);
    if (!registered) throw ContentError(tree.label, path, "unknown component type \"" + typeName + "\"");
    Component* component = object.AddComponentInstance(registered->create(), registered->callbacks);
    // This key is handled here rather than by VisitFields, because it applies to Behaviour alone;
    // other component types refuse it.
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!behaviour)
            throw ContentError(tree.label, path, typeName + " is not a behaviour and has no \"enabled\"");
        if (!enabled->is_boolean())
            throw ContentError(
                tree.label, path,
                "field \"" + typeName + ".enabled\": expected true or false, got " + DescribeJson(*enabled));
        behaviour->SetEnabled(enabled->get<bool>());
    }
    FieldSink sink(*this, tree, path, *component);
    JsonFieldReader reader(entry, typeName, sink, {"type", "enabled", std::string(COMMENT_KEY)});
    component->VisitFields(reader);
    reader.CheckAllUsed();
    // Queued for Validate, which waits until Finish has bound the references.
    m_components.push_back({component, &tree, path});
}

// Reads names and children from the live scene, so it sees renamed template copies and everything
// nested in them, whichever came first in the file.
GameObject* ObjectTreeBuilder::Resolve(const PendingReference& reference) const {
    const Tree& tree = *reference.tree;
    auto fail = [&](const std::string& problem) -> GameObject* {
        throw ContentError(tree.label, reference.objectPath, "field \"" + reference.field + "\": " + problem);
    };
    const nlohmann::json& value = reference.value;
    if (tree.kind == TreeKind::COPY) {
        // With three objects in the copy, 0 to 2 are accepted. A negative number is not unsigned
        // and ends in the error below.
        if (value.is_number_unsigned() && value.get<size_t>() < tree.order.size())
            return tree.order[value.get<size_t>()];
        if (value.is_object() && value.contains("outside") && value["outside"].is_number_unsigned() &&
            value["outside"].get<size_t>() < tree.outside.size())
            return tree.outside[value["outside"].get<size_t>()];
        return fail("bad reference in a copy: " + DescribeJson(value));
    }
    if (!value.is_string()) return fail("expected a path or null, got " + DescribeJson(value));
    const std::string path = value.get<std::string>();
    if (path == ".") {
        if (tree.kind == TreeKind::SCENE) return fail("a scene has no root object; name one by its path");
        // BuildNode and BuildTemplateNode fill roots before they read the object's components, so
        // a tree with a queued reference has a front element.
        return tree.roots.front();
    }
    std::vector<GameObject*> candidates;
    const std::vector<std::string> parts = SplitPath(path);
    // "/A", "A/" and "A//B" all split into an empty part and are refused here, before a lookup.
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); }))
        return fail("path \"" + path + "\" has an empty name");
    size_t first = 0;
    if (tree.kind == TreeKind::SCENE) {
        for (GameObject* root : tree.roots)
            if (root->IsAlive() && root->GetName() == parts[0]) candidates.push_back(root);
        // In a scene parts[0] has just been matched against the roots, so the descent starts at 1.
        // In a template the root is implied and parts[0] is one of its children: "Arm/Hand" there
        // means root, Arm, Hand.
        first = 1;
    } else {
        candidates.push_back(tree.roots.front());
    }
    candidates = Descend(std::move(candidates), parts, first);
    if (candidates.empty()) return fail("no object at path \"" + path + "\"");
    // Siblings may share a name, so an ambiguous path is an error rather than a silent choice of
    // the first match.
    if (candidates.size() > 1)
        return fail("path \"" + path + "\" names " + std::to_string(candidates.size()) + " objects");
    return candidates.front();
}

// Works in two full passes: all references are bound before the first Validate, so a component's
// check can look at the objects it points to.
void ObjectTreeBuilder::Finish() {
    for (const auto& reference : m_references) {
        GameObject* target = Resolve(*reference);
        if (!reference->slot.set(reference->slot.handle, target)) {
            const Tree& tree = *reference->tree;
            // References in a live copy are numbers or "outside" objects, so the message falls
            // back to the target's name.
            std::string targetPath =
                reference->value.is_string() ? reference->value.get<std::string>() : target->GetName();
            throw ContentError(tree.label, reference->objectPath,
                               "field \"" + reference->field + "\": object \"" + targetPath + "\" has no " +
                                   std::string(reference->slot.componentType));
        }
    }
    for (const BuiltComponent& built : m_components) {
        if (built.tree->kind == TreeKind::COPY) continue;  // copies of live objects were checked as content
        built.component->Validate(ContentReport(built.tree->label, built.objectPath));
    }
}

void ObjectTreeBuilder::DestroyBuilt() {
    // In creation order: a tree's root goes first and takes the rest with it.
    for (GameObject* object : m_built) m_scene.Destroy(object);
    m_built.clear();
}

}  // namespace engine
