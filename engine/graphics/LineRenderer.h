#pragma once
// A flat textured band through a list of points, facing up (lines are drawn on the ground). The
// texture repeats every `tileLength` units along the line and is shifted by the texture offset,
// which the game scrolls to make the line flow. Content: "points" (list of 3D points), "width",
// "useWorldSpace", "texture" (a sprite; none draws the plain colour), "tileLength",
// "textureOffset", "color", "castShadow".

#include "engine/graphics/Renderer.h"

#include <string>
#include <vector>

namespace engine {

class LineRenderer final : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    LineRenderer() : Renderer(KIND_LINE, false) {}

    int PositionCount() const { return static_cast<int>(m_points.size()); }
    void SetPositionCount(int count) {
        m_points.resize(count < 0 ? 0 : static_cast<size_t>(count), Vec3(0.0f));
    }
    // Out-of-range indices are ignored by the setter and read as zero by the getter.
    void SetPosition(int index, const Vec3& point);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { m_points = std::move(points); }
    const std::vector<Vec3>& Points() const { return m_points; }
    // The points in world space (they are local to the object unless useWorldSpace is set).
    std::vector<Vec3> WorldPoints() const;

    float GetWidth() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    bool UsesWorldSpace() const { return m_useWorldSpace; }
    const Vec2& GetTextureOffset() const { return m_textureOffset; }
    void SetTextureOffset(const Vec2& offset) { m_textureOffset = offset; }
    const std::string& TexturePath() const { return m_texture; }
    void SetTexturePath(std::string path) { m_texture = std::move(path); }
    float GetTileLength() const { return m_tileLength; }

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Vec3> m_points;
    float m_width = 0.3f;
    bool m_useWorldSpace = true;
    std::string m_texture;
    float m_tileLength = 1.0f;
    Vec2 m_textureOffset{0.0f};
};

}  // namespace engine
