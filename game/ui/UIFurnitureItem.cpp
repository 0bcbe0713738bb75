/*
 * Keeps one furniture row of a building panel: its saved record, its price check, its upgrade step
 * and its looks. Initialize takes the record from the save or, if none was changed yet, from the
 * defaults, and all later methods work on that record. CheckResourcesForFurnitureItem takes the
 * payment and UpdateUpgradeLevel raises the level without asking for any, so a caller must run the
 * first and go on only when it returns true. Opening events tell the row which building is shown,
 * and a selection event switches its highlight.
 */
#include "game/ui/UIFurnitureItem.h"

#include "engine/content/ContentError.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiRect.h"
#include "game/buildings/BuildingKinds.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/DataService.h"
#include "game/core/DevKeys.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/SaveManager.h"
#include "game/core/VibrationManager.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/UIBuildingPanel.h"
#include "game/ui/UiHelpers.h"

namespace TRUV {

namespace {

// The campfire's furniture kind finds no building panel: its panel is its own.
EBuildType BuildTypeOf(EFurnitureType kind) {
    const BuildingKind* building = FindKindOfFurniture(kind);
    return building ? building->type : EBuildType::NONE;
}

// Null when no interface manager is registered, so each caller tests the result before using it.
UIBuildingPanel* PanelOf(EBuildType kind) {
    const InterfaceManager* manager = InterfaceManager::Registered();
    return manager ? manager->GetBuildingPanel(kind) : nullptr;
}

// A row's punch is smaller than its piece's in the world.
constexpr float PUNCH = 0.15f;

}  // namespace

// OnDestroy normally unsubscribes already; the listening flag makes the second call do nothing.
// The destructor covers a row that goes without OnDestroy, whose address would otherwise stay with
// the event service.
UIFurnitureItem::~UIFurnitureItem() {
    RemoveListeners();
}

// The strings are content keys and must not follow a renamed member. m_id also forms the save key,
// so changing a row's id in content parts it from its saved level.
void UIFurnitureItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("EsyaIsmi", EsyaIsmi);
    v.Field("EsyaAciklamasi", EsyaAciklamasi);
    v.Field("m_id", m_id);
    v.Field("m_furnitureType", m_furnitureType);
    v.Field("m_furnitureSpecificType", m_furnitureSpecificType);
    v.Field("m_selectedBG", m_selectedBG);
    v.Field("m_selectButton", m_selectButton);
    v.Field("m_particle", m_particle);
    v.Field("m_levelText", m_levelText);
    v.Field("m_model_01", m_model_01);
    v.Field("m_model_02", m_model_02);
}

// The kind decides which default list, which panel and which opening events concern the row.
void UIFurnitureItem::Validate(const engine::ContentReport& report) const {
    report.Require(m_furnitureType != EFurnitureType::NONE,
                   "field \"UIFurnitureItem.m_furnitureType\" must name a building kind (1 to 8)");
}

bool UIFurnitureItem::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method, {{"Select", &UIFurnitureItem::Select}});
}

// Finds the row's default record by kind and id: the kind's furnitureRows points at one list
// inside the defaults, which is then searched for m_id. Null if the kind has no such list or no
// entry has the id. The pointer leads into the registry's own list, so what is written through it
// changes that default and it holds only as long as the list does.
FurnitureModel* UIFurnitureItem::GetRelatedFurnitureModel() const {
    const SaveManager* defaults = SaveManager::Registered();
    if (!defaults) return nullptr;
    const SaveDefaults& all = defaults->Defaults();
    const BuildingKind* kind = FindKindOfFurniture(m_furnitureType);
    if (!kind || !kind->furnitureRows) return nullptr;
    const std::vector<FurnitureModel>* list = &(all.*kind->furnitureRows);
    // The first entry with the id wins, so ids have to be unique within a kind's list. The const
    // is cast away because Initialize and later upgrades write to the record.
    for (const FurnitureModel& model : *list)
        if (model.ID == m_id) return const_cast<FurnitureModel*>(&model);
    return nullptr;
}

// A record marked IsChanged was saved by an earlier upgrade and is used as loaded. Otherwise the
// row takes over the matching default, and if there is none it keeps the fresh record under its
// own id.
void UIFurnitureItem::Initialize() {
    AddListeners();
    std::shared_ptr<FurnitureModel> loaded = DataService::LoadObjectWithKey<FurnitureModel>(
        std::string(CommonTypes::FURNITURE_DATA_KEY) + std::to_string(m_id));
    m_furnitureModel = loaded;
    // A fresh record keeps the row's id, so that its first save goes under the row's own key.
    if (!loaded->IsChanged) loaded->ID = m_id;
    if (!loaded->IsChanged) {
        if (FurnitureModel* adopted = GetRelatedFurnitureModel()) {
            // SaveData skips records that still carry this flag, so it is cleared on adoption;
            // left set, the row's upgrades would never be stored.
            adopted->IsGameSettingsDefault = false;
            // The registry owns the default; the row only points at it.
            m_furnitureModel = std::shared_ptr<FurnitureModel>(std::shared_ptr<FurnitureModel>(), adopted);
        }
    }
    ui::SetText(m_levelText, std::to_string(m_furnitureModel->UpgradeIndex));
    // The particles fly to the panel's upgrade button. This needs the panel to be registered by
    // now; without it the particles keep the target they had.
    if (engine::UiParticles* particle = m_particle.Get())
        if (UIBuildingPanel* panel = PanelOf(BuildTypeOf(m_furnitureType)))
            if (engine::Button* target = panel->GetBuildUpgradeButton())
                particle->SetAttractor(target->GetGameObject().GetComponent<engine::UiRect>());
}

// Each row hears the openings of all seven kinds and sorts out the foreign ones in its handlers.
// The flag keeps a repeated Initialize from subscribing twice.
void UIFurnitureItem::AddListeners() {
    if (listening) return;
    listening = true;
    EventService::AddListener(
        EventCallback<OpenRefugePanelEvent>::Of<&UIFurnitureItem::OnRefugePanelOpened>(this));
    EventService::AddListener(
        EventCallback<OpenHospitalPanelEvent>::Of<&UIFurnitureItem::OnHospitalPanelOpened>(this));
    EventService::AddListener(
        EventCallback<OpenCoalMinePanelEvent>::Of<&UIFurnitureItem::OnCoalMinePanelOpened>(this));
    EventService::AddListener(
        EventCallback<OpenDiningHallPanelEvent>::Of<&UIFurnitureItem::OnDiningHallPanelOpened>(this));
    EventService::AddListener(
        EventCallback<OpenIronFactoryPanelEvent>::Of<&UIFurnitureItem::OnIronFactoryPanelOpened>(this));
    EventService::AddListener(
        EventCallback<OpenWaterTankPanelEvent>::Of<&UIFurnitureItem::OnWaterTankPanelOpened>(this));
    EventService::AddListener(
        EventCallback<OpenWoodFactoryPanelEvent>::Of<&UIFurnitureItem::OnWoodFactoryPanelOpened>(this));
    EventService::AddListener(
        EventCallback<SelectFurnitureItemEvent>::Of<&UIFurnitureItem::OnFurnitureItemSelected>(this));
}

// Mirrors AddListeners pair by pair; an event added to one list must be added to the other.
void UIFurnitureItem::RemoveListeners() {
    if (!listening) return;
    listening = false;
    EventService::RemoveListener(
        EventCallback<OpenRefugePanelEvent>::Of<&UIFurnitureItem::OnRefugePanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<OpenHospitalPanelEvent>::Of<&UIFurnitureItem::OnHospitalPanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<OpenCoalMinePanelEvent>::Of<&UIFurnitureItem::OnCoalMinePanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<OpenDiningHallPanelEvent>::Of<&UIFurnitureItem::OnDiningHallPanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<OpenIronFactoryPanelEvent>::Of<&UIFurnitureItem::OnIronFactoryPanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<OpenWaterTankPanelEvent>::Of<&UIFurnitureItem::OnWaterTankPanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<OpenWoodFactoryPanelEvent>::Of<&UIFurnitureItem::OnWoodFactoryPanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<SelectFurnitureItemEvent>::Of<&UIFurnitureItem::OnFurnitureItemSelected>(this));
}

void UIFurnitureItem::OnDestroy() {
    RemoveListeners();
}

// Checks and pays in one go, so a true result means the price is already gone and a second call
// would charge again. UpgradeIndex picks the price of the coming step: with three prices, index 2
// uses the last one and index 3 is refused as fully upgraded. Only the first kind and amount of a
// price count.
bool UIFurnitureItem::CheckResourcesForFurnitureItem() {
    Player* player = ThePlayer();
    if (!player || !m_furnitureModel) return false;
    const auto& prices = m_furnitureModel->PerLevelRequiredResources;
    const int index = m_furnitureModel->UpgradeIndex;
    if (index < 0 || static_cast<size_t>(index) >= prices.size()) return false;
    const RequiredResources& price = prices[static_cast<size_t>(index)];
    if (price.ResourcesType.empty() || price.ResourcesCount.empty()) return false;
    const EResourcesType kind = price.ResourcesType.front();
    const int amount = price.ResourcesCount.front();
    // Holding exactly the amount is enough: 20 held against a price of 20 passes.
    if (player->CountOf(kind) < static_cast<float>(amount)) return false;
    return player->Decrease(kind, amount);
}

// Performs one step without checking the price or the upper end. The order matters: the event goes
// out before the index rises, the special effect reads the raised index, and the save comes after
// both.
void UIFurnitureItem::UpdateUpgradeLevel() {
    if (!m_furnitureModel) return;
    if (engine::UiParticles* particle = m_particle.Get()) particle->Play();
    if (const VibrationManager* haptics = VibrationManager::Registered())
        haptics->PlayHaptic(EHapticType::LIGHT_IMPACT);
    // Handlers that look at the record during this event still find the old UpgradeIndex.
    UpgradeFurnitureItemEvent upgraded(m_furnitureSpecificType, m_furnitureModel->UpcomingLevel);
    EventService::Dispatch(upgraded);
    m_furnitureModel->UpgradeIndex += 1;
    SpecificFurnitureEffect();
    SaveData();
    UpgradeEffect();
    ui::SetText(m_levelText, std::to_string(m_furnitureModel->UpgradeIndex));
}

// Applies what a step brings beyond the row's own level. It relies on UpdateUpgradeLevel for a
// record that is not null and an index already raised.
void UIFurnitureItem::SpecificFurnitureEffect() {
    GameManager* manager = GameManager::Registered();
    UIBuildingPanel* panel = PanelOf(BuildTypeOf(m_furnitureType));
    BuildComponent* shown = panel ? panel->GetCurrentBuilding() : nullptr;
    switch (m_furnitureSpecificType) {
        case EFurnitureSpecificType::BARINAK_RANZA:
            // A villager comes only on whole multiples of the step count: if that were 3, going
            // from 2 to 3 would bring one and going from 3 to 4 none.
            if (manager && m_furnitureModel->UpgradeIndex % BUNK_STEPS_PER_VILLAGER == 0)
                manager->CreateNewHuman(1);
            break;
        case EFurnitureSpecificType::HASTANE_YATAK:
            // The type test is what makes the cast below valid. The faster healing goes to the
            // hospital the panel currently shows and is saved with it.
            if (shown && shown->GetBuildType() == EBuildType::HOSPITAL) {
                static_cast<HospitalComponent*>(shown)->GetHospitalModel().HealSpeedIndex += 1;
                shown->SaveData();
            }
            break;
        case EFurnitureSpecificType::NONE:
            break;
        default:
            // Other pieces change nothing on the building here; its record is just stored along
            // with the step.
            if (shown) shown->SaveData();
            break;
    }
    if (Player* player = ThePlayer()) player->SaveData();
}

// IsChanged is set before writing, because Initialize takes a loaded record as the player's own
// only with that mark. The key uses the record's ID, which has to equal m_id for the row to find
// it again.
void UIFurnitureItem::SaveData() {
    if (!m_furnitureModel || m_furnitureModel->IsGameSettingsDefault) return;
    m_furnitureModel->IsChanged = true;
    m_furnitureModel->SaveData(std::string(CommonTypes::FURNITURE_DATA_KEY) +
                               std::to_string(m_furnitureModel->ID));
}

// The id in the tween's name keeps the punches of different rows apart.
void UIFurnitureItem::UpgradeEffect() {
    PlayFurniturePunch(*this, engine::TweenId("FurnitureUIUpgradeAnim" + std::to_string(m_id)), PUNCH);
}

// Leaves the highlight to the selection event, so a press on a row whose panel is not found
// changes nothing.
void UIFurnitureItem::Select() {
    if (UIBuildingPanel* panel = PanelOf(BuildTypeOf(m_furnitureType)))
        panel->ChangeSelectedFurnitureItem(this);
}

bool UIFurnitureItem::IsHighlighted() const {
    const engine::Image* highlight = m_selectedBG.Get();
    return highlight && highlight->GetGameObject().ActiveSelf();
}

// Rows compare the selected item with themselves, so one event lights the new row and darkens the
// former one. An event with a null item darkens them all.
void UIFurnitureItem::OnFurnitureItemSelected(SelectFurnitureItemEvent& e) {
    ui::SetObjectShown(m_selectedBG, e.FurnitureItem == this);
}

// Shared by the opening handlers of the six kinds other than the hut. Rows of another kind return
// unchanged and keep their building and picture.
void UIFurnitureItem::Remember(BuildComponent* shown, EFurnitureType kind) {
    if (kind != m_furnitureType || !shown || !shown->HasRecord()) return;
    building = engine::HandleOf(*shown);
    // The second picture starts at level 4: a building at 3 shows m_model_01, one at 4 shows
    // m_model_02.
    const bool late = *shown->Record().Level > 3;
    ui::SetObjectShown(m_model_01, !late);
    ui::SetObjectShown(m_model_02, late);
}

// The kind alone does not settle it for huts, since rows of several huts share one panel. The row
// answers only if the hut's furniture name equals the one in its record; the level limit is the
// same as in Remember.
void UIFurnitureItem::OnRefugePanelOpened(OpenRefugePanelEvent& e) {
    RefugeComponent* hut = e.RefugeComponent;
    if (!hut || !hut->HasRecord() || !m_furnitureModel) return;
    if (hut->GetRefugeModel().FurnitureName != m_furnitureModel->FurnitureNameForRefuge) return;
    building = engine::HandleOf(*hut);
    const bool late = hut->GetLevel() > 3;
    ui::SetObjectShown(m_model_01, !late);
    ui::SetObjectShown(m_model_02, late);
}
// This handler and those below only pair the event's building with the furniture kind it concerns;
// a wrong kind here would give the building to another panel's rows.
void UIFurnitureItem::OnDiningHallPanelOpened(OpenDiningHallPanelEvent& e) {
    Remember(e.DiningHallComponent, EFurnitureType::DINING_HALL);
}
void UIFurnitureItem::OnHospitalPanelOpened(OpenHospitalPanelEvent& e) {
    Remember(e.HospitalComponent, EFurnitureType::HOSPITAL);
}
void UIFurnitureItem::OnIronFactoryPanelOpened(OpenIronFactoryPanelEvent& e) {
    Remember(e.IronFactoryComponent, EFurnitureType::IRON_FACTORY);
}
void UIFurnitureItem::OnWaterTankPanelOpened(OpenWaterTankPanelEvent& e) {
    Remember(e.WaterTankComponent, EFurnitureType::WATER_TANK);
}
void UIFurnitureItem::OnWoodFactoryPanelOpened(OpenWoodFactoryPanelEvent& e) {
    Remember(e.WoodFactoryComponent, EFurnitureType::WOOD_FACTORY);
}
void UIFurnitureItem::OnCoalMinePanelOpened(OpenCoalMinePanelEvent& e) {
    Remember(e.CoalMineComponent, EFurnitureType::COAL_MINE);
}

// A developer key that replays the punch on the rows now visible; it changes no level and takes no
// payment.
void UIFurnitureItem::Update() {
    if (DevKeysEnabled() && DevKeyDown("F") && GetGameObject().ActiveInHierarchy()) UpgradeEffect();
}

}  // namespace TRUV
