#pragma once
// The directory of a level, at the root of its scene template: every building by kind, the
// campfire, the villagers' walk and create points, their parent object and the two free wood
// piles. The game manager instantiates the template at world start and calls Initialize, which
// starts every building; the rest of the game reads the lists (mostly their first entries).
//
// Content checks: a campfire, at least one lumberjack, iron mine, coal mine and create point, and
// no empty entry in any list.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

class BuildComponent;
class CampFireComponent;
class CoalMineComponent;
class DiningHallComponent;
class HospitalComponent;
class HumanRandomWalkPointComponent;
class IronFactoryComponent;
class RefugeComponent;
class WaterTankComponent;
class WoodFactoryComponent;
class WoodStackArea;

class LevelComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelComponent)
public:
    std::vector<engine::Handle<BuildComponent>> m_allBuildComponents;
    std::vector<engine::Handle<RefugeComponent>> m_allRefugeComponents;
    std::vector<engine::Handle<DiningHallComponent>> m_allDiningHallComponents;
    std::vector<engine::Handle<HospitalComponent>> m_allHospitalComponents;
    std::vector<engine::Handle<WaterTankComponent>> m_allWaterTankComponents;
    std::vector<engine::Handle<WoodFactoryComponent>> m_allWoodFactoryComponents;
    std::vector<engine::Handle<IronFactoryComponent>> m_allIronFactoryComponents;
    std::vector<engine::Handle<CoalMineComponent>> m_allCoalMineComponents;
    engine::Handle<CampFireComponent> m_campFireComponent;
    std::vector<engine::Handle<HumanRandomWalkPointComponent>> m_allWalkPoints;
    std::vector<engine::Handle<engine::GameObject>> m_allHumanCreatePoints;
    engine::Handle<engine::GameObject> m_humanComponentsParent;
    engine::Handle<WoodStackArea> m_woodStackArea;
    engine::Handle<WoodStackArea> m_diningHallWoodStackArea;

    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;

    // Starts every building of m_allBuildComponents, then every hut, in list order (a hut in both
    // lists starts twice). A building that throws stops the rest.
    void Initialize() const;
    // An open walk point, never the last open one while two or more are open; none when no point
    // is open (the caller waits and asks again).
    HumanRandomWalkPointComponent* GetRandomWalkPoint() const;
    // A create point, never the last while there are two or more; none when the list is empty.
    engine::Transform* GetRandomHumanCreatePoint() const;

    engine::Transform* GetHumanComponentParent() const;
    CampFireComponent* GetCampFireComponent() const { return m_campFireComponent.Get(); }
    const auto& GetAllBuildComponents() const { return m_allBuildComponents; }
    const auto& GetAllRefugeComponents() const { return m_allRefugeComponents; }
    const auto& GetAllDiningComponents() const { return m_allDiningHallComponents; }
    const auto& GetAllWaterTankComponents() const { return m_allWaterTankComponents; }
    const auto& GetAllHospitalComponents() const { return m_allHospitalComponents; }
    const auto& GetAllWoodFactoryComponents() const { return m_allWoodFactoryComponents; }
    const auto& GetAllIronFactoryComponents() const { return m_allIronFactoryComponents; }
    const auto& GetAllCoalMineComponents() const { return m_allCoalMineComponents; }
    auto& GetHumanRandomWalkPointComponents() { return m_allWalkPoints; }
    WoodStackArea* GetWoodStackArea() const { return m_woodStackArea.Get(); }
    WoodStackArea* GetDiningHallWoodStackArea() const { return m_diningHallWoodStackArea.Get(); }
};

// The index the registry's picks draw among `count` candidates: uniform over all but the last
// while there are two or more, 0 for one; -1 for none.
int PickIndexSkippingLast(int count);

}  // namespace TRUV
