#pragma once
// One furniture row of a building panel: a piece of the building's furniture the player upgrades
// a step at a time, paying each step. The row owns its record ("furniture_data<id>"), shows its
// upgrade count, a highlight while selected and one of two pictures by the building's level, and
// on each step raises the upgrade event the building's pieces hear, then applies its kind's extra
// effect: a bunk brings a villager every fourth step, a hospital bed speeds up healing.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/core/Enums.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Label;
class UiParticles;
}  // namespace engine

namespace TRUV {

class BuildComponent;
class FurnitureModel;
class OpenCoalMinePanelEvent;
class OpenDiningHallPanelEvent;
class OpenHospitalPanelEvent;
class OpenIronFactoryPanelEvent;
class OpenRefugePanelEvent;
class OpenWaterTankPanelEvent;
class OpenWoodFactoryPanelEvent;
class SelectFurnitureItemEvent;
class UIBuildingPanel;

class UIFurnitureItem final : public engine::Behaviour {
    ENGINE_COMPONENT(UIFurnitureItem)
public:
    static constexpr int BUNK_STEPS_PER_VILLAGER = 4;

    std::string EsyaIsmi;
    std::string EsyaAciklamasi;
    bool isOpen = false;

    ~UIFurnitureItem() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    void Update() override;
    void OnDestroy() override;
    bool ReceiveMessage(std::string_view method) override;

    // Listeners, the record (saved, else the adopted default), the count and the burst's target.
    void Initialize();
    // Pays the next step; true when paid, nothing taken otherwise.
    bool CheckResourcesForFurnitureItem();
    // One step: burst, haptic, the upgrade event, the count, the extra effect, the save, the punch.
    void UpdateUpgradeLevel();
    void Select();
    void SpecificFurnitureEffect();
    void SaveData();
    void UpgradeEffect();

    void OnFurnitureItemSelected(SelectFurnitureItemEvent& e);
    void OnRefugePanelOpened(OpenRefugePanelEvent& e);
    void OnDiningHallPanelOpened(OpenDiningHallPanelEvent& e);
    void OnHospitalPanelOpened(OpenHospitalPanelEvent& e);
    void OnIronFactoryPanelOpened(OpenIronFactoryPanelEvent& e);
    void OnWaterTankPanelOpened(OpenWaterTankPanelEvent& e);
    void OnWoodFactoryPanelOpened(OpenWoodFactoryPanelEvent& e);
    void OnCoalMinePanelOpened(OpenCoalMinePanelEvent& e);

    FurnitureModel* GetFurnitureModel() const { return m_furnitureModel.get(); }
    // The default record of the row's kind and id in the save defaults, or nullptr.
    const FurnitureModel* DefaultRecord() const { return GetRelatedFurnitureModel(); }
    engine::Button* GetSelectButton() const { return m_selectButton.Get(); }
    EFurnitureType GetFurnitureType() const { return m_furnitureType; }
    EFurnitureSpecificType GetFurnitureSpecificType() const { return m_furnitureSpecificType; }
    int GetId() const { return m_id; }
    bool IsHighlighted() const;
    // The building of the row's kind last shown in its panel.
    BuildComponent* GetBuilding() const { return building.Get(); }

private:
    void AddListeners();
    void RemoveListeners();
    // The default record of the row's kind, or nullptr (the campfire's kind has none).
    FurnitureModel* GetRelatedFurnitureModel() const;
    UIBuildingPanel* Panel() const;
    void Remember(BuildComponent* shown, EFurnitureType kind);

    int m_id = 0;
    EFurnitureType m_furnitureType = EFurnitureType::NONE;
    EFurnitureSpecificType m_furnitureSpecificType = EFurnitureSpecificType::NONE;
    std::shared_ptr<FurnitureModel> m_furnitureModel;
    engine::Handle<engine::Image> m_selectedBG;
    engine::Handle<engine::Button> m_selectButton;
    engine::Handle<engine::UiParticles> m_particle;
    engine::Handle<engine::Label> m_levelText;
    engine::Handle<engine::Image> m_model_01;
    engine::Handle<engine::Image> m_model_02;
    // One field serves the seven building kinds: a row only ever keeps buildings of its own kind.
    engine::Handle<BuildComponent> building;
    bool listening = false;
};

}  // namespace TRUV
