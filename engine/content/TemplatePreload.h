#pragma once
// Names templates a later scene will instantiate, so the scene holding it reads and checks them
// when it loads (as every template a scene names is read and checked then), and the later
// scene finds them in the shared cache: the start scene names the village's level and its
// interface this way, so its own load, hidden behind the splash, takes the parsing and the trial
// builds that the village's first frames would otherwise hold. The pictures those templates name
// are listed too, for the window to decode and upload while the splash shows (headless runs draw
// nothing and never ask). Content field: `templates` (content paths).

#include "engine/content/TemplateRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class TemplatePreload final : public Component {
    ENGINE_COMPONENT(TemplatePreload)
public:
    TemplatePreload();
    ~TemplatePreload() override;

    // The preloads alive now, oldest first.
    static const std::vector<const TemplatePreload*>& Live();

    const std::vector<TemplateRef>& GetTemplates() const { return m_templates; }
    // Every PNG file the templates name (any string field ending in ".png"), each once; read
    // from the templates on first use.
    const std::vector<std::string>& Pictures() const;

    void VisitFields(FieldVisitor& v) override { v.Field("templates", m_templates); }

private:
    std::vector<TemplateRef> m_templates;
    mutable std::vector<std::string> m_pictures;
    mutable bool m_picturesRead = false;
};

// The PNG files a JSON tree names (any string ending in ".png"), each once.
std::vector<std::string> PicturesNamedIn(const nlohmann::json& root);

}  // namespace engine
