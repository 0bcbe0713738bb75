#pragma once
// Builds scene objects from the JSON of object trees: template files, scene files and copies of
// live objects (FORMAT.md). References are collected while building and bound once every object
// exists; then each component checks itself; only then do the behaviours wake. A content error
// destroys what was built (nothing of it has woken) and propagates as ContentError.

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class Template;
class Transform;
struct AssetSlot;
struct ReferenceSlot;

class ObjectTreeBuilder {
public:
    // Runs `build` with wake-up deferred, binds and checks, then wakes everything built.
    static void Run(Scene& scene, const std::function<void(ObjectTreeBuilder&)>& build);
    // Checks a template once by building it into a scratch scene that never wakes.
    static void Check(const Template& tmpl);
    // Builds a copy of `tmpl` into `scene`, bound and checked, whose wake stays deferred for
    // good (a template stage keeps it for a later build to take); returns its root.
    static GameObject* BuildAhead(const Template& tmpl, Scene& scene);

    // A template's root object (and its descendants) under `parent`; a live build takes the
    // current template stage's copy when one waits.
    GameObject* BuildTemplate(const Template& tmpl, Transform* parent);
    // The root objects of a scene file: {"objects": [...]}.
    std::vector<GameObject*> BuildScene(const nlohmann::json& file, const std::string& label);
    // A copy written by the copy writer: references are preorder indices inside the copy, or
    // {"outside": i} for outside[i].
    GameObject* BuildCopy(const nlohmann::json& object, std::vector<GameObject*> outside, Transform* parent,
                          const std::string& label);

    ~ObjectTreeBuilder();

private:
    enum class TreeKind { TEMPLATE, SCENE, COPY };
    struct Tree {
        TreeKind kind;
        std::string label;
        std::vector<GameObject*> roots;    // one for a template or a copy
        std::vector<GameObject*> order;    // every object in preorder (copies)
        std::vector<GameObject*> outside;  // copies: what references outside the copy point at
    };
    struct PendingReference;
    struct BuiltComponent {
        Component* component;
        const Tree* tree;
        std::string objectPath;
    };
    class FieldSink;

    explicit ObjectTreeBuilder(Scene& scene);
    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, Tree& tree,
                          const std::string& parentPath);
    GameObject* BuildTemplateNode(const nlohmann::json& node, Transform* parent, Tree& tree,
                                  const std::string& parentPath);
    void ApplyObjectKeys(const nlohmann::json& node, GameObject& object, const Tree& tree,
                         const std::string& path);
    void BuildContents(const nlohmann::json& node, GameObject& object, Tree& tree, const std::string& path);
    void BuildComponent(const nlohmann::json& entry, GameObject& object, Tree& tree, const std::string& path);
    // A "set" entry of a template copy: new values for some fields of one of its components.
    void SetFields(const nlohmann::json& entry, GameObject& copyRoot, Tree& tree, const std::string& path);
    void CheckAsset(const AssetSlot& slot, const std::string& field, const Tree& tree,
                    const std::string& path);
    GameObject* Resolve(const PendingReference& reference) const;
    void Finish();
    void DestroyBuilt();

    Scene& m_scene;
    std::deque<Tree> m_trees;
    std::vector<GameObject*> m_built;  // every object made, destroyed on failure
    std::vector<std::unique_ptr<PendingReference>> m_references;
    std::vector<BuiltComponent> m_components;
    std::vector<std::string> m_templateStack;  // templates being built, to refuse cycles
    bool m_live = false;                       // building into a scene that wakes (Run)
};

}  // namespace engine
