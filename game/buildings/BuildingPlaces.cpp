// The buildings' side of the villagers' places: the place lists of the current variant, their
// use at start and at every level-up, the diamonds a served villager brings, the tutorial
// villagers, and the hut's decorations and sleepers.

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/DiningHallTableSlot.h"
#include "game/villagers/DiningHallTakeCookSlot.h"
#include "game/villagers/HospitalBedSlot.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/RefugeBedComponet.h"

namespace TRUV {
namespace {

// n × 10 diamonds, n being the record's entry for its level (none past the table's end).
void PayDiamonds(const std::vector<int>& perLevel, int level) {
    Player* player = ThePlayer();
    // A level equal to the table's size already pays nothing: with entries 1, 2, 3, level 2 pays 3
    // × 10 = 30 diamonds and level 3 pays none.
    if (!player || level < 0 || static_cast<size_t>(level) >= perLevel.size()) return;
    player->IncreaseDiamond(static_cast<float>(perLevel[static_cast<size_t>(level)] * 10));
}

template <class Place>
void UpdateUsable(const std::vector<engine::Handle<Place>>& places) {
    // A handle that no longer resolves is skipped, so a list may hold gaps and the remaining
    // places are still updated.
    for (const auto& handle : places)
        if (Place* place = handle.Get()) place->UpdateUsable();
}

// Wakes a scene's tutorial villager with one need set; false when there is none.
HumanComponent* WakeTutorialHuman(const engine::Handle<HumanComponent>& handle) {
    HumanComponent* human = handle.Get();
    if (!human) return nullptr;
    // The villager is only activated here, with no need chosen. Each caller sets the flag on its
    // model and then starts it.
    human->GetGameObject().SetActive(true);
    return human;
}

void SavePlayer() {
    if (Player* player = ThePlayer()) player->SaveData();
}

}  // namespace

// ---------------------------------------------------------------- dining hall

const std::vector<engine::Handle<DiningHallTableSlot>>& DiningHallComponent::GetRelatedTableSlotsList()
    const {
    // A hall without a record counts as the first variant, and every index other than 0 selects
    // the second list. The choice is made afresh on each call, so after the saved index moves the
    // next caller gets the other variant's tables.
    const bool first = !m_diningHallModel || m_diningHallModel->MeshComponentIndex == 0;
    return first ? m_tableSlotsForMesh_01 : m_tableSlotsForMesh_02;
}

void DiningHallComponent::EarnDiamond() {
    if (m_diningHallModel)
        PayDiamonds(m_diningHallModel->EarnDiamondFromHumansPerLevel, m_diningHallModel->Level);
}

void DiningHallComponent::UpdatePlaces(bool levelUp) {
    UpdateUsable(GetRelatedTableSlotsList());
    // Unlike the tables, the cook slots are one list for both variants. Each slot updates its open
    // state first, and only a level-up initializes it afterwards.
    for (const auto& handle : m_cookSlots)
        if (DiningHallTakeCookSlot* cook = handle.Get()) {
            cook->UpdateSlotOpen();
            if (levelUp) cook->Initialize();
        }
}

void DiningHallComponent::TutorialHumanWalk() {
    HumanComponent* human = WakeTutorialHuman(m_tutorialHuman);
    if (human) {
        // The need is set before Initialize, so that it already stands when the villager starts.
        human->GetHumanModel()->IsEat = true;
        human->Initialize();
    }
    // The tutorial is marked done and saved even when the scene has no villager for it, because
    // neither step depends on one.
    if (Player* player = ThePlayer()) player->DiningHallTutorial = true;
    SavePlayer();
    // The destruction is given a delay of 25, which leaves the villager time to act. The hospital
    // and water tank versions do not schedule one.
    if (human) human->GetGameObject().GetScene().Destroy(&human->GetGameObject(), 25.0f);
}

// ---------------------------------------------------------------- hospital

const std::vector<engine::Handle<HospitalBedSlot>>& HospitalComponent::GetRelatedBedFurnitureList() const {
    const bool first = !m_hospitalModel || m_hospitalModel->MeshComponentIndex == 0;
    return first ? m_bedSlotsForMesh_01 : m_bedSlotsForMesh_02;
}

void HospitalComponent::EarnDiamond() {
    if (m_hospitalModel) PayDiamonds(m_hospitalModel->EarnDiamondFromHumansPerLevel, m_hospitalModel->Level);
}

// This reads the component's own table and its level copy, while EarnDiamond pays from the
// record's table and Level. The entry is returned as it stands, without the factor of ten that
// PayDiamonds applies. A level outside the table gives 0.
int HospitalComponent::GetEarnDiamondCountByLevel() const {
    const int l = level;
    return l >= 0 && static_cast<size_t>(l) < m_earnDiamondCountPerLevel.size()
               ? m_earnDiamondCountPerLevel[static_cast<size_t>(l)]
               : 0;
}

void HospitalComponent::UpdatePlaces() const {
    UpdateUsable(GetRelatedBedFurnitureList());
}

void HospitalComponent::TutorialHumanWalk() {
    HumanComponent* human = WakeTutorialHuman(m_tutorialHuman);
    if (human) {
        human->GetHumanModel()->IsSick = true;
        human->Initialize();
    }
    if (Player* player = ThePlayer()) player->HospitalTutorial = true;
    SavePlayer();
}

// ---------------------------------------------------------------- water tank

void WaterTankComponent::EarnDiamond() {
    if (m_waterTankModel)
        PayDiamonds(m_waterTankModel->EarnDiamondFromHumansPerLevel, m_waterTankModel->Level);
}

int WaterTankComponent::GetEarnDiamondCountByLevel() const {
    const int l = level;
    return l >= 0 && static_cast<size_t>(l) < m_earnDiamondCountPerLevel.size()
               ? m_earnDiamondCountPerLevel[static_cast<size_t>(l)]
               : 0;
}

void WaterTankComponent::TutorialHumanWalk() {
    HumanComponent* human = WakeTutorialHuman(m_tutorialHuman);
    if (human) {
        human->GetHumanModel()->IsBuyWater = true;
        // This villager is started by CreateHuman and then Walk, where the other two tutorials
        // call Initialize.
        human->CreateHuman();
        human->Walk();
    }
    if (Player* player = ThePlayer()) player->WaterTankTutorial = true;
    SavePlayer();
}

// ---------------------------------------------------------------- hut

void RefugeComponent::Awake() {
    // Cleared first, so that a repeated call cannot append a second set and shift the indices.
    decorationScales.clear();
    for (const auto& handle : m_allGameObjects) {
        const engine::GameObject* object = handle.Get();
        // A missing object still adds an entry, scale 1, because OpenGameObjectsAfterFirstBuy
        // pairs the two lists by index.
        decorationScales.push_back(object ? object->GetTransform().GetLocalScale() : engine::Vec3(1.0f));
    }
}

engine::Transform* RefugeComponent::GetBedSlotsParent() const {
    engine::GameObject* parent = BedSlotsParent.Get();
    // Without a separate parent the hut's own transform serves, so the result is never null.
    return parent ? &parent->GetTransform() : &GetTransform();
}

void RefugeComponent::UpdatePlaces() {
    UpdateUsable(m_allBeds);
}

void RefugeComponent::OpenGameObjectsAfterFirstBuy() {
    // Works only while the record is still unsold: a call made after IsSold is set shows nothing.
    if (!m_refugeModel || m_refugeModel->IsSold) return;
    struct Pop {
        engine::Handle<engine::GameObject> object;
        engine::Vec3 scale;
    };
    std::vector<Pop> pops;
    engine::Sequence group;
    for (size_t i = 0; i < m_allGameObjects.size(); ++i) {
        engine::GameObject* object = m_allGameObjects[i].Get();
        if (!object) continue;
        object->SetActive(true);
        // The target is the scale noted in Awake. An object added to the list since then has no
        // entry and uses its present scale.
        const engine::Vec3 scale =
            i < decorationScales.size() ? decorationScales[i] : object->GetTransform().GetLocalScale();
        pops.push_back({m_allGameObjects[i], scale});
        // The tween holds a handle and resolves it at every update, so an object destroyed midway
        // is skipped instead of being reached through a stale pointer.
        engine::Handle<engine::GameObject> handle = m_allGameObjects[i];
        // All tweens are inserted at 0 and differ only by their random delay. With a length of
        // 0.15, a delay of 0.15 ends at 0.30 and one of 0.3 at 0.45, so the pieces pop up slightly
        // apart but overlapping.
        group.Insert(
            0.0f,
            engine::ValueTween<engine::Vec3>(engine::Vec3(0.0f), scale, 0.15f, [handle](engine::Vec3 value) {
                if (engine::GameObject* o = handle.Get()) o->GetTransform().SetLocalScale(value);
            }).SetDelay(engine::Random::Range(0.15f, 0.3f)));
    }
    if (pops.empty()) return;
    // The list is captured by copy because the local one is gone when the group completes. Writing
    // the scales once more leaves every surviving object at exactly its target.
    group.OnComplete([pops] {
        for (const Pop& pop : pops)
            if (engine::GameObject* o = pop.object.Get()) o->GetTransform().SetLocalScale(pop.scale);
    });
    group.Play();
}

void RefugeComponent::UpdateActiveHumansState(bool value) const {
    // Copied: a villager shown again gives up its bunk visit and leaves the list.
    const std::vector<engine::Handle<HumanComponent>> sleepers = activeHumanComponents;
    for (const auto& handle : sleepers)
        if (HumanComponent* human = handle.Get()) {
            // The mark is set before the villager is deactivated, so it already stands when
            // SetActive(false) takes effect. Showing a villager sets no mark.
            if (!value) human->MarkHiddenByHut();
            human->GetGameObject().SetActive(value);
        }
}

}  // namespace TRUV
