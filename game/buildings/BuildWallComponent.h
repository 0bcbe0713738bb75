#pragma once
// The trigger volume around a building: while the character is inside, the roof of the building's
// saved variant is hidden, and entering shows the building's name sign for half a second. A wall of
// the campfire's type, or of none, ignores the character.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingKinds.h"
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

    // The kind table's wall column of the building class T.
    template <class T>
    static WallField FieldOf();

private:
    // The typed field of each building class.
    static auto FieldFor(const RefugeComponent*) { return &BuildWallComponent::refugeComponent; }
    static auto FieldFor(const HospitalComponent*) { return &BuildWallComponent::hospitalComponent; }
    static auto FieldFor(const DiningHallComponent*) { return &BuildWallComponent::diningHallComponent; }
    static auto FieldFor(const IronFactoryComponent*) { return &BuildWallComponent::ironFactoryComponent; }
    static auto FieldFor(const WoodFactoryComponent*) { return &BuildWallComponent::woodFactoryComponent; }
    static auto FieldFor(const CoalMineComponent*) { return &BuildWallComponent::coalMineComponent; }
    static auto FieldFor(const WaterTankComponent*) { return &BuildWallComponent::waterTankComponent; }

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

// T must be complete where this is instantiated (the kind table).
template <class T>
WallField BuildWallComponent::FieldOf() {
    return {
        .bind =
            [](BuildWallComponent& wall, BuildComponent* building) {
                if (auto* typed = dynamic_cast<T*>(building))
                    wall.*FieldFor(typed) = engine::HandleOf(*typed);
            },
        .bound = [](const BuildWallComponent& wall) -> BuildComponent* {
            return (wall.*FieldFor(static_cast<const T*>(nullptr))).Get();
        },
    };
}

}  // namespace TRUV
