/*
 * Gathers the PNG names found in template JSON and keeps a list of the live preloads. Construction
 * adds an object to that list and destruction takes it out. The first call to Pictures walks the
 * object's templates, and later calls return the stored result.
 */
#include "engine/content/TemplatePreload.h"

#include "engine/content/Template.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<const TemplatePreload*>& LiveList() {
    static std::vector<const TemplatePreload*> live;
    return live;
}

// Only values are looked at, not object keys, and a name keeps the place of its first appearance.
void CollectPictures(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (text.ends_with(".png") && std::find(out.begin(), out.end(), text) == out.end())
            out.push_back(text);
    } else if (node.is_structured()) {
        for (const nlohmann::json& child : node) CollectPictures(child, out);
    }
}

}  // namespace

std::vector<std::string> PicturesNamedIn(const nlohmann::json& root) {
    std::vector<std::string> pictures;
    CollectPictures(root, pictures);
    return pictures;
}

TemplatePreload::TemplatePreload() {
    LiveList().push_back(this);
}

TemplatePreload::~TemplatePreload() {
    std::erase(LiveList(), this);
}

const std::vector<const TemplatePreload*>& TemplatePreload::Live() {
    return LiveList();
}

const std::vector<std::string>& TemplatePreload::Pictures() const {
    if (!m_picturesRead) {
        m_picturesRead = true;
        for (const TemplateRef& ref : m_templates) {
            if (ref.IsNone()) continue;
            // PicturesNamedIn drops repeats within one template; the search here drops those
            // shared between templates.
            for (std::string& picture : PicturesNamedIn(ref.Get().Root()))
                if (std::find(m_pictures.begin(), m_pictures.end(), picture) == m_pictures.end())
                    m_pictures.push_back(std::move(picture));
        }
    }
    return m_pictures;
}

}  // namespace engine
