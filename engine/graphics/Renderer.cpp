/*
 * Keeps one shared list of shown renderers. Each renderer remembers its slot in m_listIndex, -1
 * when unlisted, so leaving needs no search and repeated enable or disable calls change nothing.
 */
#include "engine/graphics/Renderer.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

namespace {
std::vector<Renderer*>& VisibleList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::~Renderer() {
    Unlist();
}

const std::vector<Renderer*>& Renderer::Visible() {
    return VisibleList();
}

void Renderer::OnEnable() {
    if (m_listIndex >= 0) return;
    m_listIndex = static_cast<int>(VisibleList().size());
    VisibleList().push_back(this);
    OnShown();
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (m_listIndex < 0) return;
    std::vector<Renderer*>& list = VisibleList();
    // Swap-remove: objects are shown and hidden all the time, and drawing sorts what it needs.
    Renderer* last = list.back();
    list[static_cast<size_t>(m_listIndex)] = last;
    last->m_listIndex = m_listIndex;
    list.pop_back();
    // Must come after the moved entry's index is set: when this renderer is the last one, both
    // writes hit the same field.
    m_listIndex = -1;
}

void Renderer::VisitRendererFields(FieldVisitor& v) {
    v.Field("color", m_color);
    v.Field("castShadow", m_castShadow);
}

}  // namespace engine
