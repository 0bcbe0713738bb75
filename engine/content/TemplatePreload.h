#pragma once
// Names templates a later scene will instantiate, so the scene holding it reads and checks them
// when it loads (as every template a scene names is read and checked then), and the later
// scene finds them in the shared cache: the start scene names the village's level this way, so
// its own load, hidden behind the splash, takes the parsing and the trial build that the
// village's first frames would otherwise hold. Content field: `templates` (content paths).

#include "engine/content/TemplateRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <vector>

namespace engine {

class TemplatePreload final : public Component {
    ENGINE_COMPONENT(TemplatePreload)
public:
    const std::vector<TemplateRef>& GetTemplates() const { return m_templates; }

    void VisitFields(FieldVisitor& v) override { v.Field("templates", m_templates); }

private:
    std::vector<TemplateRef> m_templates;
};

}  // namespace engine
