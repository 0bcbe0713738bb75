#pragma once
// The water tank's tap. A thirsty villager claims it when it is sent and frees it on arrival; the
// tap hands it the water can and plays its blend shape.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/buildings/VillagerPlace.h"

#include <string_view>

namespace engine {
class BlendShapes;
class GameObject;
}  // namespace engine

namespace TRUV {

class HumanComponent;
class WaterTankComponent;

class WaterTakeSlot final : public engine::Behaviour {
    ENGINE_COMPONENT(WaterTakeSlot)
public:
    // The tween id every tap shares: one tap animation at a time in the whole game.
    static constexpr std::string_view BLEND_SHAPE_TWEEN_ID = "WaterBlendShape";

    PlaceOccupant humanComponent;

    void VisitFields(engine::FieldVisitor& v) override;
    bool IsEmpty() const { return humanComponent.IsNone(); }
    // Blend shape 0 from 100 to 0 over 0.25 s, unless a tap animation is running.
    void BlendShape();
    void UpdateHumanComponent(engine::Handle<HumanComponent> human) {
        humanComponent.Claim(std::move(human));
    }
    engine::GameObject* GetWaterModel() const { return m_waterModel.Get(); }
    // The tank whose can this is: the can goes back to it after a visit.
    WaterTankComponent* GetWaterTank() const { return m_waterTank.Get(); }

private:
    engine::Handle<engine::GameObject> m_waterModel;
    engine::Handle<engine::BlendShapes> m_blendShape;
    engine::Handle<WaterTankComponent> m_waterTank;
};

}  // namespace TRUV
