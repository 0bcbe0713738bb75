/*
 * Reads content JSON and keeps parsed templates in one process-wide cache. Template::Load checks
 * the path, then the cache, and only then reads the file. TemplateRef keeps the pointer it got, so
 * repeated Get calls with the same path skip even the cache lookup. Templates are shared as const,
 * so one parsed copy can serve many users.
 */
#include "engine/content/Template.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/TemplateRef.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}
}  // namespace

nlohmann::json ReadContentJson(std::string_view path) {
    const std::string label = ContentLabel(path);
    std::ifstream in(ContentFile(path), std::ios::binary);
    if (!in) throw ContentError(label, "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message names the line and column of the first bad character.
        std::string what = e.what();
        // Cuts the library's bracketed exception tag from the front and keeps the text from "parse
        // error" on.
        const size_t colon = what.find("parse error");
        throw ContentError(label, "",
                           "not valid JSON: " + (colon == std::string::npos ? what : what.substr(colon)));
    }
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    if (path.empty()) throw ContentError("content", "", "a template reference is none");
    const std::string problem = AssetProblem(TemplateRef::ASSET_KIND, path);
    if (!problem.empty()) throw ContentError(ContentLabel(path), "", problem);
    const std::string key = ContentFile(path).string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    nlohmann::json root = ReadContentJson(path);
    if (!root.is_object())
        throw ContentError(ContentLabel(path), "",
                           "a template is one object, not " + std::string(root.type_name()));
    auto loaded = std::make_shared<const Template>(std::string(path), std::move(root));
    // Reached only after a good parse, so a failed load is not cached and the next call reads the
    // file again.
    cache.emplace(key, loaded);
    return loaded;
}

void Template::ClearCache() {
    // Templates still held by a shared_ptr elsewhere live on; only the cache's share is dropped.
    Cache().clear();
}

std::string Template::Label() const {
    return ContentLabel(m_path);
}

const Template& TemplateRef::Get() const {
    // Loads on first use and again when m_path no longer matches the cached template. The returned
    // reference is good at least as long as m_cached holds that template.
    if (!m_cached || m_cached->Path() != m_path) m_cached = Template::Load(m_path);
    return *m_cached;
}

}  // namespace engine
