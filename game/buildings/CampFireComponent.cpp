/*
 * Runs the campfire, whose level decides which other buildings are open, which fire model shows
 * and how far the fire's shape is blended. The shared lifecycle calls RunOwnStartStep to restore
 * all this from the saved level, and RunOwnLevelUpStep after a rise to move on from the level
 * before. Restoring sets the blend at once and only opens buildings, while a rise eases the blend,
 * pays grants and sends the cameras round. Both work from m_campFireModel, so LoadRecord has to
 * come first. Unlock lists and fire models are indexed by level minus one, blend values by the
 * level itself.
 */
#include "game/buildings/CampFireComponent.h"

#include "engine/anim/BlendShapes.h"
#include "engine/content/ContentError.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CameraManager.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace TRUV {

namespace {
constexpr int COAL_GRANT = 650;
constexpr int IRON_GRANT = 1000;
constexpr const char* EXPANDED_TEXT = "Village borders expanded";

// A null answer for a negative index or one past the end lets the callers treat a level without
// content as nothing to do. The pointer leads into the list itself, so it holds only while the
// list is not changed.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// Without the banner hook the text goes to the log, so the routine that calls this runs the same
// either way.
void Banner(bool shown, const std::string& text) {
    if (Buildings().tutorialBanner) {
        Buildings().tutorialBanner(shown, text);
        return;
    }
    engine::Log::Info(shown ? "tutorial banner shown: " + text : std::string("tutorial banner hidden"));
}
}  // namespace

void CampFireComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    v.Field("m_campFireAllObjects", m_campFireAllObjects);
    v.Field("m_allLevelBlendValue", m_allLevelBlendValue);
    VisitTutorialTargets(v);
    v.Field("m_buildComponentsForOpenPerLevel", m_buildComponentsForOpenPerLevel);
    v.Field("m_blendCompleteTime", m_blendCompleteTime);
    v.Field("m_skinnedMeshRendererForBlendShape", m_skinnedMeshRendererForBlendShape);
}

// Checks that the three lists kept per level reach the top level of the default record. Without a
// registry, or without a default record of this id, there is nothing to measure against and these
// checks are skipped.
void CampFireComponent::Validate(const engine::ContentReport& report) const {
    BuildComponent::Validate(report);
    const SaveManager* defaults = SaveManager::Registered();
    if (!defaults) return;
    const auto& records = defaults->Defaults().CampFireModel;
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const CampFireModel& m) { return m.ID == m_id; });
    if (it == records.end()) return;
    const auto levels = static_cast<size_t>(it->MaxLevel);
    const std::string self = "CampFireComponent.";
    report.Require(m_buildComponentsForOpenPerLevel.size() >= levels,
                   "field \"" + self + "m_buildComponentsForOpenPerLevel\" has " +
                       std::to_string(m_buildComponentsForOpenPerLevel.size()) +
                       " unlock lists, the levels need " + std::to_string(levels));
    // One more value than there are levels, because level 0 has a blend value too: a MaxLevel of 5
    // needs 6 values, but 5 unlock lists and 5 fire models.
    report.Require(m_allLevelBlendValue.size() >= levels + 1,
                   "field \"" + self + "m_allLevelBlendValue\" has " +
                       std::to_string(m_allLevelBlendValue.size()) + " values, the levels need " +
                       std::to_string(levels + 1));
    report.Require(m_campFireAllObjects.size() >= levels, "field \"" + self + "m_campFireAllObjects\" has " +
                                                              std::to_string(m_campFireAllObjects.size()) +
                                                              " fire models, the levels need " +
                                                              std::to_string(levels));
    for (size_t i = 0; i < m_buildComponentsForOpenPerLevel.size(); ++i)
        for (const auto& building : m_buildComponentsForOpenPerLevel[i].UpcomingBuildComponents)
            report.Require(!building.IsNone(), "field \"" + self + "m_buildComponentsForOpenPerLevel[" +
                                                   std::to_string(i) + "]\" names an unknown building");
}

// The pointer may lead to the registry's own object without owning it, so the registry has to
// outlive this use of it.
void CampFireComponent::LoadRecord() {
    m_campFireModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetCampFireModelByID);
}

void CampFireComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeCampFireEvent>::Of<&CampFireComponent::OnCampFireBought>(this));
}

// The callback has to name the same method and object as the one in AddListeners, or the removal
// would not match it.
void CampFireComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeCampFireEvent>::Of<&CampFireComponent::OnCampFireBought>(this));
}

// The ID is not compared here but handed on with the event's other value.
void CampFireComponent::OnCampFireBought(BuyAndUpgradeCampFireEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void CampFireComponent::RaiseOpenPanelEvent() {
    OpenCampFirePanelEvent e(this);
    EventService::Dispatch(e);
}

// With a false argument the answer is false at once and the shared resource check does not run.
bool CampFireComponent::CheckResources(bool isComingFromCampFireCanBeUpgrade) {
    return isComingFromCampFireCanBeUpgrade && BuildComponent::CheckResourcesForControl();
}

void CampFireComponent::RunOwnStartStep(StartStep step) {
    // The record is used without a null check, which is why the RECORD step must come earlier in
    // the kind's list.
    const int recordLevel = m_campFireModel->Level;
    switch (step) {
        case StartStep::CAMPFIRE_BLEND:
            // The level is the index here, and the weight is set directly, with no tween at start.
            if (const float* weight = At(m_allLevelBlendValue, recordLevel)) SetBlendWeight(*weight);
            return;
        case StartStep::CAMPFIRE_MODEL:
            OpenCurrentModel();
            return;
        case StartStep::CAMPFIRE_UNLOCKS:
            // Goes through every rise so far: at level 3 it opens the buildings of lists 0, 1 and
            // 2. Grants and the camera tour are left out, as they belong to the moment of the
            // rise.
            for (int i = 0; i < recordLevel; ++i)
                if (const BuildList* list = At(m_buildComponentsForOpenPerLevel, i))
                    for (const auto& building : list->UpcomingBuildComponents)
                        if (BuildComponent* b = building.Get()) OpenBuilding(*b);
            // A kill between the rise's save and the player's leaves the dining hall's wood step
            // unstarted: it starts now, once, as the rise would have started it.
            RunOwnLevelUpStep(LevelUpStep::CAMPFIRE_DINING_WOODS_TUTORIAL);
            return;
        case StartStep::CAMPFIRE_TASK_ROWS:
            CallHook(Buildings().createRelatedTasks);
            return;
        default:
            return;
    }
}

void CampFireComponent::RunOwnLevelUpStep(LevelUpStep step) {
    CampFireModel& record = *m_campFireModel;
    Player* player = ThePlayer();
    switch (step) {
        case LevelUpStep::CAMPFIRE_SIGN:
            m_site.ShowLevelSign(record.Level);
            return;
        case LevelUpStep::CAMPFIRE_PANEL_LEVEL:
            CallHook(Buildings().updateBuildLevel, record);
            return;
        case LevelUpStep::CAMPFIRE_BLEND:
            ChangeBlendShape();
            return;
        case LevelUpStep::CAMPFIRE_LEVEL_COPY:
            // Refreshes the copy made at start, which does not follow the record by itself.
            level = record.Level;
            return;
        case LevelUpStep::CAMPFIRE_INDICES:
            // Both indices are stepped up and not worked out from the level, so this step must run
            // once per rise; a second run would put them ahead of it.
            record.FireTimePerWoodIndex += 1;
            record.DistanceIndex += 1;
            return;
        case LevelUpStep::CAMPFIRE_MODEL:
            OpenCurrentModel();
            return;
        case LevelUpStep::CAMPFIRE_UNLOCKS:
            OpenNextComingBuilds();
            return;
        case LevelUpStep::CAMPFIRE_TEMPERATURE:
            CallHook(Buildings().updateDerece);
            return;
        case LevelUpStep::CAMPFIRE_CLEAR_ARROW:
            CallHook(Buildings().clearArrowAfterUpgradeCampFire);
            return;
        case LevelUpStep::CAMPFIRE_TASK_ROWS:
            CallHook(Buildings().createRelatedTasks);
            return;
        case LevelUpStep::CAMPFIRE_LUMBERJACK_TUTORIAL:
            // The prompt comes again on later rises for as long as the player's BuildLumberjack is
            // not set.
            if (player && !player->BuildLumberjack) CallHook(Buildings().buildLumberjackText, *this);
            return;
        case LevelUpStep::CAMPFIRE_DINING_WOODS_TUTORIAL:
            // Level 2 is the first to pass. The start-up runs this same step, so the player's flag
            // is what keeps it from happening again on the next start.
            if (player && !player->DiningHallFurnitureTutorial && record.Level > 1) {
                // The tutorial's step marks the flag with its wood, in the wood's one save; without
                // a tutorial the mark is saved alone.
                CallHook(Buildings().collectDiningHallWoods, *this);
                player->SetTutorialFlag(&Player::DiningHallFurnitureTutorial);
            }
            return;
        default:
            return;
    }
}

// Model i belongs to level i + 1, so level 2 shows entry 1 and switches the others off. At level
// 0, or before a record is loaded, none is shown.
void CampFireComponent::OpenCurrentModel() {
    const int recordLevel = m_campFireModel ? m_campFireModel->Level : 0;
    for (size_t i = 0; i < m_campFireAllObjects.size(); ++i)
        if (engine::GameObject* model = m_campFireAllObjects[i].Get())
            model->SetActive(recordLevel == static_cast<int>(i) + 1);
}

void CampFireComponent::ChangeBlendShape() {
    // A blend still running is left to finish, so two sequences do not write the same weight at
    // once.
    if (engine::IsTweening(engine::TweenId("BlendShape"))) return;
    const int recordLevel = m_campFireModel->Level;
    // The record has already risen when this runs: a rise to level 3 eases from value 2 to value
    // 3. At level 0 the lower index is -1, which gives null, and nothing plays.
    const float* from = At(m_allLevelBlendValue, recordLevel - 1);
    const float* to = At(m_allLevelBlendValue, recordLevel);
    if (!from || !to) return;
    engine::Handle<CampFireComponent> self = engine::HandleOf(*this);
    engine::Sequence sequence;
    // The tween can outlast the campfire, so it holds a handle and not a pointer, and a step that
    // finds the campfire gone does nothing.
    sequence.Append(engine::ValueTween<float>(*from, *to, m_blendCompleteTime, [self](float weight) {
        if (const CampFireComponent* campFire = self.Get()) campFire->SetBlendWeight(weight);
    }));
    sequence.SetId(engine::TweenId("BlendShape")).SetTarget(*this);
    sequence.Play();
}

void CampFireComponent::SetBlendWeight(float weight) const {
    if (engine::BlendShapes* fire = m_skinnedMeshRendererForBlendShape.Get())
        fire->SetBlendShapeWeight(0, weight);
}

// Setting both again on a building that is already open changes nothing, which lets the start-up
// repeat it for all earlier levels.
void CampFireComponent::OpenBuilding(BuildComponent& building) const {
    building.GetGameObject().SetActive(true);
    building.IsOpen = true;
}

void CampFireComponent::OpenNextComingBuilds() {
    // The level has already been raised, so a rise to level 2 opens list 1.
    const BuildList* list = At(m_buildComponentsForOpenPerLevel, m_campFireModel->Level - 1);
    // Cleared even when the level has no list, so the camera manager gets an empty tour and not
    // the stops of the last rise.
    tourCameras.clear();
    if (list) {
        Player* player = ThePlayer();
        for (const auto& handle : list->UpcomingBuildComponents)
            if (BuildComponent* building = handle.Get()) OpenBuilding(*building);
        // After the rise is saved: a kill before these saves leaves a note the next start pays.
        for (const GrantLedger::Grant& grant : GrantsOf(*list)) {
            // Without a player there is no one to pay, and the buildings still stay open.
            if (!player) break;
            if (grant.kind == EResourcesType::COAL) player->IncreaseCoalMine(grant.amount);
            if (grant.kind == EResourcesType::IRON) player->IncreaseIron(grant.amount);
            engine::Log::Info("grant: " + grant.line);
        }
        for (const auto& handle : list->UpcomingBuildComponents)
            if (const BuildComponent* building = handle.Get())
                tourCameras.push_back(building->TourCamera.Get());
    }
    if (CameraManager* cameras = CameraManager::Registered())
        cameras->ChangeCameraAfterOpenNewBuilds(tourCameras);
    engine::StartRoutine(*this, ShowExpandedText());
}

// Works out what a list pays without paying it. OpenNextComingBuilds and GrantsOfNextRise both use
// it, so the grants foreseen before a rise and those paid after it agree. A list with one coal
// mine factory and one iron factory gives two grants, 650 COAL and 1000 IRON.
std::vector<GrantLedger::Grant> CampFireComponent::GrantsOf(const BuildList& list) {
    std::vector<GrantLedger::Grant> grants;
    for (const auto& handle : list.UpcomingBuildComponents) {
        const BuildComponent* building = handle.Get();
        if (!building) continue;
        if (building->GetBuildType() == EBuildType::COAL_MINE_FACTORY)
            grants.push_back({EResourcesType::COAL, static_cast<float>(COAL_GRANT),
                              std::to_string(COAL_GRANT) + " stone as the stone mine opens"});
        if (building->GetBuildType() == EBuildType::IRON_FACTORY)
            grants.push_back({EResourcesType::IRON, static_cast<float>(IRON_GRANT),
                              std::to_string(IRON_GRANT) + " iron as the iron mine opens"});
    }
    return grants;
}

std::vector<GrantLedger::Grant> CampFireComponent::GrantsOfNextRise() const {
    if (!m_campFireModel) return {};
    // Here the level has not risen yet, so it is the index as it stands: at level 2 this reads
    // list 2, the same one OpenNextComingBuilds reaches after the rise as 3 - 1.
    const BuildList* list = At(m_buildComponentsForOpenPerLevel, m_campFireModel->Level);
    return list ? GrantsOf(*list) : std::vector<GrantLedger::Grant>{};
}

engine::Routine CampFireComponent::ShowExpandedText() {
    co_await engine::WaitSeconds(5.5f);
    Banner(true, EXPANDED_TEXT);
    co_await engine::WaitSeconds(2.0f);
    Banner(false, std::string());
}

}  // namespace TRUV
