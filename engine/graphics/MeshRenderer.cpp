#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

MeshFilter* MeshRenderer::GetFilter() {
    if (MeshFilter* filter = m_filter.Get()) return filter;
    // Search again only when the object's components changed, so a filter added after the
    // renderer is found without a lookup every frame.
    const size_t count = GetGameObject().Components().size();
    if (count == m_componentsSearched) return nullptr;
    m_componentsSearched = count;
    m_filter = HandleOf(GetGameObject().GetComponent<MeshFilter>());
    return m_filter.Get();
}

}  // namespace engine
