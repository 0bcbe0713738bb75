#pragma once
// The named blend-shape weights of an object's mesh (0 to 100 each), as plain values: game code
// and tweens write them, the renderer may show them. Content lists the shapes in order:
//   "BlendShapes": { "shapes": [ { "name": "Grow", "weight": 0 } ] }

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BlendShape {
    std::string name;
    float weight = 0.0f;
    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("weight", weight);
    }
};

class BlendShapes final : public Component {
    ENGINE_COMPONENT(BlendShapes)
public:
    static constexpr float MAX_WEIGHT = 100.0f;

    void VisitFields(FieldVisitor& v) override { v.Field("shapes", m_shapes); }

    int GetBlendShapeCount() const { return static_cast<int>(m_shapes.size()); }
    // Index of the named shape, or -1.
    int GetBlendShapeIndex(std::string_view name) const;
    const std::string& GetBlendShapeName(int index) const;
    // 0 for an index out of range (logged).
    float GetBlendShapeWeight(int index) const;
    // Clamped to [0, 100]; an index out of range is logged and ignored.
    void SetBlendShapeWeight(int index, float weight);
    // Adds a shape at the end (meshes built in code); returns its index.
    int AddBlendShape(std::string name, float weight = 0.0f);

private:
    bool InRange(int index, const char* what) const;

    std::vector<BlendShape> m_shapes;
};

}  // namespace engine
