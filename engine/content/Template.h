#pragma once
// One parsed template file: the JSON of a single object tree (see FORMAT.md). Templates are read
// once and shared; Instantiate builds copies of them.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template {
public:
    Template(std::string path, nlohmann::json root) : m_path(std::move(path)), m_root(std::move(root)) {}

    // The cached template at a content path; throws ContentError when it cannot be read or parsed.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Forgets every cached file (tests that rewrite fixtures, a changed content root).
    static void ClearCache();

    const std::string& Path() const { return m_path; }
    // The file as messages name it: "content/templates/Tree.json".
    std::string Label() const;
    const nlohmann::json& Root() const { return m_root; }

private:
    friend class ObjectTreeBuilder;
    enum class Check { NOT_YET, RUNNING, DONE };

    std::string m_path;
    nlohmann::json m_root;
    mutable Check m_check = Check::NOT_YET;  // a template is checked by one trial build
};

// Reads and parses a content JSON file; throws ContentError naming it on failure.
nlohmann::json ReadContentJson(std::string_view path);

}  // namespace engine
