/*
 * Checks the path held by one asset field and, when it names a template, also that the template's
 * root carries the required component and that its tree passes the builder's check. The cheap path
 * test runs first, so a template is loaded only once its path is known to be acceptable. Problems
 * found here are thrown with the file, object and field they belong to.
 */
#include "engine/content/AssetCheck.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ObjectTreeBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The component types on a template's root, following a root that is itself a template copy.
std::vector<std::string> RootTypes(const nlohmann::json& node, int depth = 0) {
    std::vector<std::string> types;
    // The depth limit ends the walk when templates use each other as roots in a cycle; depths 0 to
    // 16 are examined.
    if (!node.is_object() || depth > 16) return types;
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        try {
            types = RootTypes(Template::Load(it->get<std::string>())->Root(), depth + 1);
        } catch (const ContentError&) {
            // Reported when the copy itself is built.
        }
    }
    // The node's own components are added to those of the template it copies, so a type can appear
    // twice, which does not matter to a search.
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& entry : *it)
            if (entry.is_object() && entry.contains("type") && entry["type"].is_string())
                types.push_back(entry["type"].get<std::string>());
    return types;
}

}  // namespace

void CheckAssetField(const AssetSlot& slot, std::string_view field, const std::string& file,
                     const std::string& objectPath) {
    const std::string& value = *slot.path;
    const std::string fieldPart = "field \"" + std::string(field) + "\": ";
    const std::string problem = AssetProblem(slot.kind, value);
    if (!problem.empty()) throw ContentError(file, objectPath, fieldPart + problem);
    // An empty path that passed the check names no template, so there is nothing to load.
    if (slot.kind != TemplateRef::ASSET_KIND || value.empty()) return;
    const std::shared_ptr<const Template> tmpl = Template::Load(value);
    if (!slot.rootComponent.empty()) {
        const std::vector<std::string> types = RootTypes(tmpl->Root());
        if (std::find(types.begin(), types.end(), slot.rootComponent) == types.end())
            throw ContentError(file, objectPath,
                               fieldPart + "template \"" + tmpl->Label() + "\" has no " +
                                   std::string(slot.rootComponent) + " on its root");
    }
    ObjectTreeBuilder::Check(*tmpl);
}

}  // namespace engine
