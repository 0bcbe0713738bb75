#pragma once
// Shows the tap's flow blend shape, which the shapes cannot morph: the stream under the spout
// hangs down as far as the weight says and is hidden at 0.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class BlendShapes;
class GameObject;
}  // namespace engine

namespace TRUV {

class WaterTapStream final : public engine::Behaviour {
    ENGINE_COMPONENT(WaterTapStream)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::BlendShapes> m_blendShape;
    // Hangs from its own origin; its height scale is the weight's share of 100.
    engine::Handle<engine::GameObject> m_stream;
};

}  // namespace TRUV
