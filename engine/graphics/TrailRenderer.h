#pragma once
// A ribbon left behind the object while it moves: a point is dropped whenever the object has
// moved `minVertexDistance` since the last one, and each point fades out `time` seconds (scaled)
// after it was dropped. Switching emitting off stops new points; the old ones still fade.
// Content: "time", "width", "minVertexDistance", "emitting", "color", "castShadow".

#include "engine/graphics/Renderer.h"

#include <deque>

namespace engine {

class TrailRenderer final : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    struct Point {
        Vec3 position;
        double born;
    };

    TrailRenderer() : Renderer(KIND_TRAIL, false) {}

    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    void Clear() { m_points.clear(); }
    float GetTime() const { return m_time; }
    float GetWidth() const { return m_width; }
    // Oldest first; while emitting, drawing joins the newest to where the object is now.
    const std::deque<Point>& Points() const { return m_points; }

    void LateUpdate() override;
    void VisitFields(FieldVisitor& v) override;

private:
    std::deque<Point> m_points;
    float m_time = 1.0f;
    float m_width = 0.4f;
    float m_minVertexDistance = 0.1f;
    bool m_emitting = true;
};

}  // namespace engine
