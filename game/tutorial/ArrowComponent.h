#pragma once
// The tutorial's guide line: a band on the ground from the next place to go to the character,
// its texture scrolling along it so that it seems to flow. The line renderer lives on an object of
// its own, shown while the line is on and hidden while it is off. A target that is gone switches
// the line off rather than leaving it pointing at where the target was.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace TRUV {

class ArrowComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(ArrowComponent)
public:
    // Every point of the line is drawn at this height, whatever the heights of its ends.
    static constexpr float LINE_HEIGHT = 1.0f;

    engine::Handle<engine::GameObject> currentTarget;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Points the line at `target` and shows it; a new target replaces the old one at once.
    void SetNewTarget(engine::GameObject& target);
    void ActivateLine();
    // Hides the line; harmless when it is already off.
    void DeactivateLine();

    bool IsActive() const { return isActive; }
    engine::LineRenderer* GetLineRenderer() const { return lineRenderer.Get(); }

private:
    void ShowLineObject(bool shown) const;

    engine::Handle<engine::LineRenderer> lineRenderer;
    float textureSpeed = 3.0f;
    bool isActive = false;
};

}  // namespace TRUV
