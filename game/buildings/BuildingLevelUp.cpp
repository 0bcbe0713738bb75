// The level-up: one level higher, then the kind's steps in the kind's order.

#include "engine/platform/Analytics.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/GrantLedger.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"

namespace TRUV {

void BuildComponent::BuyAndUpgradeRefuge() {
    const BuildingRecordView record = View();
    if (record.IsEmpty()) return;
    if (*record.Level >= *record.MaxLevel) {
        // Nothing to rise to: what was under way is over.
        RunLevelUpStep(LevelUpStep::A_FLAGS);
        RunLevelUpStep(LevelUpStep::C_HIDE_TIME_CANVAS);
        SaveData();
        return;
    }
    // Grants land in the player record and the rise in this building's file: noted before either
    // is written, so that the next start can finish what a kill cuts short (GrantLedger).
    std::vector<GrantLedger::Grant> grants = GrantsOfNextRise();
    if (const std::optional<GrantLedger::Grant> first = FirstGrant()) grants.push_back(*first);
    const Player* player = ThePlayer();
    const bool noted = player && !grants.empty() && !*record.IsGameSettingsDefault;
    if (noted) GrantLedger::Note(SaveKey(), *record.Level + 1, grants, *player);
    for (LevelUpStep step : Kind().levelUp) RunLevelUpStep(step);
    if (noted) GrantLedger::Clear();
}

// Variant 0 up to level 3, variant 1 from level 4; reaching 4 also moves the saved index.
void BuildComponent::ShowVariantOfNewLevel() {
    const BuildingRecordView record = View();
    const int newLevel = *record.Level;
    if (newLevel <= 3) {
        m_site.SetMeshShown(0, true);
        m_site.SetMeshShown(1, false);
    }
    if (newLevel == 4) {
        m_site.SetMeshShown(0, false);
        m_site.SetMeshShown(1, true);
        if (record.MeshComponentIndex) *record.MeshComponentIndex += 1;
        SaveData();
    }
    if (newLevel >= 4) {
        m_site.SetMeshShown(0, false);
        m_site.SetMeshShown(1, true);
    }
}

std::optional<GrantLedger::Grant> BuildComponent::FirstGrant() const {
    const BuildingRecordView record = View();
    if (Kind().firstGrant == EResourcesType::NONE || record.Sold()) return std::nullopt;
    const float amount = FirstGrantAmount();
    const char* what = Kind().firstGrant == EResourcesType::COAL ? " stone as the stone mine is first bought"
                                                                 : " iron as the iron mine is first bought";
    return GrantLedger::Grant{Kind().firstGrant, amount, std::to_string(static_cast<int>(amount)) + what};
}

// Decided before the building is marked sold; the mark (the new level, sold) is saved before the
// grant, so a kill between the two leaves a sold mine that the next start pays (GrantLedger).
void BuildComponent::PayFirstGrant() {
    const BuildingRecordView record = View();
    Player* player = ThePlayer();
    const std::optional<GrantLedger::Grant> grant = FirstGrant();
    if (!player || !grant) return;
    if (record.IsSold) *record.IsSold = true;
    SaveData();
    GrantLedger::Pay(*player, *grant);
}

// Steps A to K, which every kind shares in some order.
void BuildComponent::RunLevelUpStep(LevelUpStep step) {
    const BuildingRecordView record = View();
    switch (step) {
        case LevelUpStep::A_FLAGS:
            *record.IsUpgradeStateActive = false;
            IsBuyState = false;
            DiamondActiveAfterBuyWithTime = false;
            return;
        case LevelUpStep::B_FEEDBACK:
            if (const VibrationManager* haptics = VibrationManager::Registered())
                haptics->PlayHaptic(EHapticType::HEAVY_IMPACT);
            m_site.PlayUpgradeParticle();
            return;
        case LevelUpStep::C_HIDE_TIME_CANVAS:
            m_site.ShowLeftTimeCanvas(false);
            return;
        case LevelUpStep::D_HIDE_SITE:
            m_site.ShowSite(false);
            SetShown(m_canvas, true);
            return;
        case LevelUpStep::E_RISE: {
            *record.Level += 1;
            const std::string line = BuildName + " Level " + std::to_string(*record.Level);
            engine::Analytics::DesignEvent(line);
            engine::Log::Info(line);
            return;
        }
        case LevelUpStep::F_SOLD:
            if (record.IsSold) *record.IsSold = true;
            return;
        case LevelUpStep::G_SIGN:
            m_site.ShowLevelSign(*record.Level);
            level = *record.Level;
            return;
        case LevelUpStep::H_CLOSE_ROOF_SAVE:
            CloseRoof();
            SaveData();
            return;
        case LevelUpStep::I_MESH_VARIANT:
            ShowVariantOfNewLevel();
            return;
        case LevelUpStep::J_OPEN_FURNITURE:
            OpenFurniture();
            return;
        case LevelUpStep::K_CAPACITY:
            ComputeCapacity();
            CallHook(Buildings().updateWorkerImages);
            return;
        default:
            RunSideStep(step);
            return;
    }
}

// The steps a few kinds share: the parts they show and what they tell the other subsystems.
void BuildComponent::RunSideStep(LevelUpStep step) {
    const BuildingRecordView record = View();
    Player* player = ThePlayer();
    BuildingHooks& hooks = Buildings();
    switch (step) {
        case LevelUpStep::SHOW_WORKERS:
            UpdateActiveWorkersState(true);
            return;
        case LevelUpStep::SHOW_VILLAGERS:
            CallHook(hooks.updateActiveHumansState, *this, true);
            return;
        case LevelUpStep::SITE_COMPLETE:
            m_site.FireSiteTrigger("isComplete");
            return;
        case LevelUpStep::SHOW_WORK_SLOT_PARENT:
            SetShown(m_workSlotParent, true);
            return;
        case LevelUpStep::FIRST_GRANT:
            PayFirstGrant();
            return;
        case LevelUpStep::CAMP_FIRE_CAN_BE_UPGRADE:
            CallHook(Hooks().campFireCanBeUpgrade);
            return;
        case LevelUpStep::INCREASE_WORKER: {
            const auto& counts = *record.WorkerCountPerLevel;
            const auto index = static_cast<size_t>(*record.Level);
            if (index < counts.size()) IncreaseWorker(counts[index]);
            return;
        }
        case LevelUpStep::PLACES:
            CallHook(hooks.updatePlaces, *this, true);
            return;
        case LevelUpStep::PANEL_REQUIREMENTS:
            CallHook(hooks.showGereklilikTexts, m_buildType);
            return;
        case LevelUpStep::PANEL_PROGRESS:
            CallHook(hooks.calculateProcessForUpgradeBuild, m_buildType);
            return;
        case LevelUpStep::TASK_STATUS:
            CallHook(hooks.controlAllTaskStatus);
            return;
        case LevelUpStep::WORKER_HEADER:
            CallHook(hooks.updateHeaderWorker);
            return;
        case LevelUpStep::SAVE:
            SaveData();
            return;
        case LevelUpStep::SAVE_PLAYER:
            if (player) player->SaveData();
            return;
        default:
            RunOwnLevelUpStep(step);
            return;
    }
}

}  // namespace TRUV
