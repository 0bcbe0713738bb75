#pragma once
// Draws the interface the UiSystem lists: world-space canvases into the 3D view (hidden behind
// what stands in front of them), then the screen-space canvases over everything, in the order the
// UI raycast sees them, so what shows on top is what a press reaches. Images take their sprite (a
// PNG, or white under a plain colour) cut by their fill; labels take the baked font.

#include "engine/render/FontAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/ViewCamera.h"

#include <vector>

namespace engine {
class Engine;
struct UiDrawItem;
}  // namespace engine

namespace engine::render {

class TextureCache;

class UiDrawer {
public:
    explicit UiDrawer(TextureCache& textures);

    // Tells the interface the drawable's size, then draws its canvases; returns the draw calls.
    int Draw(Engine& engine, const ViewCamera& camera, int width, int height);

    const FontAtlas& Font() const { return m_font; }

private:
    void AddImage(const UiDrawItem& item);
    void AddLabel(const UiDrawItem& item);
    UiBatcher::Vertex At(const UiDrawItem& item, const Vec2& local, const Vec2& uv, const Vec4& color) const;

    TextureCache& m_textures;
    FontAtlas m_font;
    UiBatcher m_batcher;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<UiBatcher::Vertex> m_fan;
};

}  // namespace engine::render
