#pragma once
// The trigger volume around a building: while the character is inside, the roof of the building's
// saved variant is hidden, and entering shows the building's name sign for half a second. A wall of
// the campfire's type, or of none, ignores the character.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "game/core/Enums.h"

namespace TRUV {

class BuildComponent;
class CoalMineComponent;
class DiningHallComponent;
class HospitalComponent;
class IronFactoryComponent;
class RefugeComponent;
class WaterTankComponent;
class WoodFactoryComponent;

class BuildWallComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(BuildWallComponent)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    // Binds the building of the wall's type.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OpenRoof();
    void CloseRoof();
    // Whether the wall's building has been sold (false for the kinds without a sale).
    bool IsChangeControl() const;

private:
    // The bound building, none for the campfire's type or none.
    BuildComponent* Bound() const;

    EBuildType m_buildType = EBuildType::NONE;
    engine::Handle<BuildComponent> m_buildComponent;
    engine::Handle<RefugeComponent> refugeComponent;
    engine::Handle<HospitalComponent> hospitalComponent;
    engine::Handle<DiningHallComponent> diningHallComponent;
    engine::Handle<IronFactoryComponent> ironFactoryComponent;
    engine::Handle<WoodFactoryComponent> woodFactoryComponent;
    engine::Handle<CoalMineComponent> coalMineComponent;
    engine::Handle<WaterTankComponent> waterTankComponent;
};

}  // namespace TRUV
