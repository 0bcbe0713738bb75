#pragma once
// Stacks the active children of an element from its top down: each child keeps its own height,
// spans the width inside the padding, and sits `spacing` below the one before. Rows made at run
// time (instantiated furniture rows) line up without positions of their own. The layout runs when
// the set of active children or their heights change, so an unchanged list costs a comparison.
//
// Content fields: padding (pixels inside every edge), spacing.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {

class VerticalLayout final : public Behaviour {
    ENGINE_COMPONENT(VerticalLayout)
public:
    // Lays the children out now.
    void Rebuild();

    void Awake() override { Rebuild(); }
    void LateUpdate() override;
    void VisitFields(FieldVisitor& v) override;

private:
    // The active children and their heights, as last laid out.
    std::vector<std::pair<const void*, float>> Signature() const;

    float m_padding = 0.0f;
    float m_spacing = 0.0f;
    std::vector<std::pair<const void*, float>> m_laidOut;
};

}  // namespace engine
