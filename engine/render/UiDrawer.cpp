#include "engine/render/UiDrawer.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

namespace {
// Screen-space elements may sit anywhere along z; the canvas shows them all.
constexpr float SCREEN_DEPTH = 100000.0f;
}  // namespace

UiDrawer::UiDrawer(TextureCache& textures) : m_textures(textures) {}

UiBatcher::Vertex UiDrawer::At(const UiDrawItem& item, const Vec2& local, const Vec2& uv,
                               const Vec4& color) const {
    return {Vec3(item.toWorld * Vec4(local, 0.0f, 1.0f)), uv, color};
}

void UiDrawer::AddImage(const UiDrawItem& item) {
    const Image& image = *item.image;
    const std::vector<Vec2> polygon = image.FillPolygon(item.box);
    if (polygon.size() < 3) return;
    // A plain colour (already in the item's colour) or no sprite is white: the font's texture
    // has a white corner, so these join the labels' batches.
    const bool plain = image.GetSprite().empty() || image.SpriteColour();
    const GLuint texture = plain ? m_font.Texture() : m_textures.Get(image.GetSprite()).id;
    const Vec2 size = glm::max(item.box.Size(), Vec2(1e-6f));
    m_fan.clear();
    for (const Vec2& p : polygon) {
        // Pictures are stored top row first.
        const Vec2 place = (p - item.box.min) / size;
        const Vec2 uv = plain ? m_font.WhiteUv() : Vec2(place.x, 1.0f - place.y);
        m_fan.push_back(At(item, p, uv, item.color));
    }
    m_batcher.AddFan(texture, m_fan);
}

void UiDrawer::AddLabel(const UiDrawItem& item) {
    const Label& label = *item.label;
    // The item's colour is the label's times the groups and tints; runs in their own colour
    // take the same factor.
    const Vec4 base = label.GetColor();
    Vec4 factor(1.0f);
    for (int i = 0; i < 4; ++i)
        if (base[i] > 1e-4f) factor[i] = item.color[i] / base[i];
    m_glyphs.clear();
    LayOutText(label.Runs(), label.GetAlign(), label.GetVAlign(), item.box, m_font, m_glyphs);
    for (const PlacedGlyph& g : m_glyphs) {
        const GLuint texture = g.sprite.empty() ? m_font.Texture() : m_textures.Get(g.sprite).id;
        const Vec4 color = g.color * factor;
        const float lowLean = g.shear * (g.min.y - g.baseline);
        const float highLean = g.shear * (g.max.y - g.baseline);
        m_batcher.AddQuad(texture, At(item, {g.min.x + lowLean, g.min.y}, g.uvMin, color),
                          At(item, {g.max.x + lowLean, g.min.y}, {g.uvMax.x, g.uvMin.y}, color),
                          At(item, {g.max.x + highLean, g.max.y}, g.uvMax, color),
                          At(item, {g.min.x + highLean, g.max.y}, {g.uvMin.x, g.uvMax.y}, color));
    }
}

int UiDrawer::Draw(Engine& engine, const ViewCamera& camera, int width, int height) {
    UiSystem* ui = engine.GetSystem<UiSystem>();
    if (!ui) return 0;
    ui->SetScreenSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
    ui->MarkDrawn();
    const std::vector<UiDrawItem> items = ui->BuildDrawList();
    int calls = 0;
    bool world = true;
    const auto flush = [&] {
        if (world) {
            glEnable(GL_DEPTH_TEST);
            calls += m_batcher.Flush(camera.ViewProjection());
        } else {
            glDisable(GL_DEPTH_TEST);
            const Vec2 canvas = ui->CanvasSize();
            calls += m_batcher.Flush(glm::ortho(0.0f, canvas.x, 0.0f, canvas.y, -SCREEN_DEPTH, SCREEN_DEPTH));
        }
    };
    // The list holds the world-space canvases first, then the screen bottom to top.
    for (const UiDrawItem& listed : items) {
        if (world && !listed.worldSpace) {
            flush();
            world = false;
        }
        UiDrawItem item = listed;
        if (item.worldSpace) item.toWorld = ReadableFrom(item.canvasToWorld, camera.position) * item.toWorld;
        if (item.image)
            AddImage(item);
        else if (item.label)
            AddLabel(item);
    }
    flush();
    glEnable(GL_DEPTH_TEST);
    return calls;
}

}  // namespace engine::render
