/*
 * Keeps one furniture piece's level in step with the player's upgrades and with its record on
 * disk. Initialize subscribes to the upgrade event and picks the record: the loaded one if it is
 * flagged IsChaged, otherwise the registry's own object. From then on a matching event raises that
 * record's level, plays the punch and saves. OpenWalkPoint works apart from this and feeds the
 * piece's walk point into the level's list.
 */
#include "game/buildings/FurnitureComponent.h"

#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/DataService.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <algorithm>
#include <string>

namespace TRUV {

namespace {

std::string KeyOf(int id) {
    return std::string(CommonTypes::FURNITURE_COMPONENT_DATA_KEY) + std::to_string(id);
}

}  // namespace

// A default record exists from construction, so VisitFields and the getter can dereference the
// pointer before Initialize replaces it.
FurnitureComponent::FurnitureComponent()
    : m_furnitureComponentModel(std::make_shared<FurnitureComponentModel>()) {}

void FurnitureComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_upcomingLevel", m_upcomingLevel);
    v.Field("m_furnitureComponentModel", *m_furnitureComponentModel);
    v.Field("m_specificFurnitureType", m_specificFurnitureType);
    v.Field("m_openWalkPoint", m_openWalkPoint);
}

// Compares m_id with the defaults as they were loaded, because Initialize falls back on such a
// record when there is no changed save.
void FurnitureComponent::Validate(const engine::ContentReport& report) const {
    // Without the registry (a fixture of its own) there is nothing to check against.
    const SaveManager* defaults = SaveManager::Registered();
    if (!defaults) return;
    const auto& records = defaults->DefaultsAsLoaded().AllFurnitureComponentModels;
    report.Require(std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.ID == m_id; }),
                   "furniture piece " + std::to_string(m_id) + " has no default record in the save defaults");
}

void FurnitureComponent::Initialize() {
    // The guard stands before the subscription: a second listener could raise the level twice for
    // one upgrade.
    if (m_initialized) return;
    m_initialized = true;
    EventService::AddListener(
        EventCallback<UpgradeFurnitureItemEvent>::Of<&FurnitureComponent::OnFurnitureItemUpgraded>(this));
    std::shared_ptr<FurnitureComponentModel> loaded =
        DataService::LoadObjectWithKey<FurnitureComponentModel>(KeyOf(m_id));
    // SaveData sets IsChaged before it writes, so a record without the flag is not one this piece
    // saved.
    if (loaded->IsChaged) {
        m_furnitureComponentModel = std::move(loaded);
        return;
    }
    // Taken by reference, so later level changes made through this piece show in the registry's
    // record too.
    FurnitureComponentModel& adopted = SaveManager::Instance()->GetFurnitureComponentModelByID(m_id);
    // SaveData skips records still flagged as defaults; clearing the flag lets the first upgrade
    // reach the disk.
    adopted.IsGameSettingsDefault = false;
    // The registry owns it; the piece only points at it.
    m_furnitureComponentModel =
        std::shared_ptr<FurnitureComponentModel>(std::shared_ptr<FurnitureComponentModel>(), &adopted);
}

void FurnitureComponent::OnDestroy() {
    EventService::RemoveListener(
        EventCallback<UpgradeFurnitureItemEvent>::Of<&FurnitureComponent::OnFurnitureItemUpgraded>(this));
}

void FurnitureComponent::OnFurnitureItemUpgraded(UpgradeFurnitureItemEvent& data) {
    // The event's ID is compared with the unlock level, not with m_id: a row with ID 3 raises a
    // piece of the same type whose m_upcomingLevel is 3.
    if (data.FurnitureSpecificType != m_specificFurnitureType || data.ID != m_upcomingLevel) return;
    m_furnitureComponentModel->Level += 1;
    UpgradeAnim();
    SaveData();
}

// The id contains m_id, so pieces with different ids can punch at the same time while one piece
// cannot overlap itself.
engine::TweenId FurnitureComponent::PunchId() const {
    return engine::TweenId("FurnitureUpgradeAnim" + std::to_string(m_id));
}

void FurnitureComponent::UpgradeAnim() {
    PlayFurniturePunch(*this, PunchId(), PUNCH);
}

void FurnitureComponent::SaveData() {
    if (m_furnitureComponentModel->IsGameSettingsDefault) return;
    m_furnitureComponentModel->IsChaged = true;
    m_furnitureComponentModel->SaveData(KeyOf(m_id));
}

// Without a game manager or a level the point is still activated, but it joins no list.
void FurnitureComponent::OpenWalkPoint() {
    HumanRandomWalkPointComponent* point = m_openWalkPoint.Get();
    if (!point) return;
    GameManager* manager = GameManager::Registered();
    if (LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr) {
        // Listed once however often the piece opens, so no point weighs more in the villagers' pick.
        auto& points = level->GetHumanRandomWalkPointComponents();
        const bool listed =
            std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.Get() == point; });
        if (!listed) points.push_back(engine::HandleOf(*point));
    }
    point->GetGameObject().SetActive(true);
}

void FurnitureComponent::SetShown(bool shown) {
    GetGameObject().SetActive(shown);
}

void PlayFurniturePunch(engine::Component& owner, const engine::TweenId& id, float punch) {
    // Skipping the new punch keeps it from starting at a scale that is already in mid-kick.
    if (engine::IsTweening(id)) return;
    engine::Sequence sequence;
    sequence.Append(engine::PunchScaleTween(owner.GetTransform(), engine::Vec3(punch),
                                            FurnitureComponent::PUNCH_SECONDS, 1, 1.0f)
                        .SetEase(engine::Ease::IN_OUT_SINE));
    sequence.SetId(id).SetTarget(owner);
    sequence.Play();
}

}  // namespace TRUV
