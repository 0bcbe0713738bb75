#pragma once
// One furniture piece of a building's variant: shown from its unlock level on, with a record of its
// own (saved as "furniture_component_data<m_id>") whose level rises when the player upgrades the
// matching row of the building panel. Opening it may give the villagers a walk point.
//
// Content checks: every piece id has a default record in the save defaults, so a piece without a
// save file can always start.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenId.h"
#include "game/core/Enums.h"

#include <memory>

namespace TRUV {

class FurnitureComponentModel;
class HumanRandomWalkPointComponent;
class UpgradeFurnitureItemEvent;

class FurnitureComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(FurnitureComponent)
public:
    static constexpr float PUNCH = 0.25f;
    static constexpr float PUNCH_SECONDS = 0.25f;

    FurnitureComponent();
    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    void OnDestroy() override;

    // Subscribes to the furniture upgrades and takes the saved record, else the registry's default
    // (the registry's own object). A second call only re-reads nothing: the piece starts once.
    void Initialize();
    // A row of this piece's kind and unlock level was upgraded: one level up, a punch, a save.
    void OnFurnitureItemUpgraded(UpgradeFurnitureItemEvent& data);
    // The punch of the piece; one at a time per piece.
    void UpgradeAnim();
    // Writes the record, unless it is still an editor default.
    void SaveData();
    // Hands the piece's walk point to the level registry (once) and shows it.
    void OpenWalkPoint();
    // Shows or hides the piece's object.
    void SetShown(bool shown);

    int GetID() const { return m_id; }
    int GetUpcomingLevel() const { return m_upcomingLevel; }
    EFurnitureSpecificType GetFurnitureType() const { return m_specificFurnitureType; }
    FurnitureComponentModel& GetFurnitureComponentModel() const { return *m_furnitureComponentModel; }
    HumanRandomWalkPointComponent* GetOpenWalkPoint() const { return m_openWalkPoint.Get(); }
    engine::TweenId PunchId() const;

private:
    int m_id = 0;
    int m_upcomingLevel = 0;
    std::shared_ptr<FurnitureComponentModel> m_furnitureComponentModel;
    EFurnitureSpecificType m_specificFurnitureType = EFurnitureSpecificType::NONE;
    engine::Handle<HumanRandomWalkPointComponent> m_openWalkPoint;
    bool m_initialized = false;
};

// The upgrade punch of a piece and of its panel row: one eased scale kick of `punch` over
// PUNCH_SECONDS; while one with the same id runs, another does not start.
void PlayFurniturePunch(engine::Component& owner, const engine::TweenId& id, float punch);

}  // namespace TRUV
