// The start-up of every building: the kind's steps in the kind's order.

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"

namespace TRUV {

// The order of the kind's list matters: SOLD_BLOCK and LEVEL_COPY read the level without a null
// check, so RECORD has to come before them.
void BuildComponent::Initialize() {
    for (StartStep step : Kind().startUp) RunStartStep(step);
}

void BuildComponent::RunStartStep(StartStep step) {
    // This view is taken before the step runs, so in the RECORD step it still shows what was there
    // before loading.
    const BuildingRecordView record = View();
    switch (step) {
        case StartStep::LISTENERS:
            AddListeners();
            return;
        case StartStep::RECORD: {
            LoadRecord();
            // Loading replaces the record, so a fresh view is needed; the one taken above would
            // not point into the new record.
            const BuildingRecordView loaded = View();
            // The ledger is settled against the level just loaded, before later steps open
            // anything. It needs both a player and a record, and is passed over when either is
            // absent.
            if (Player* player = ThePlayer(); player && !loaded.IsEmpty())
                GrantLedger::Settle(SaveKey(), *loaded.Level, *player);
            return;
        }
        case StartStep::FURNITURE_OPENING:
            OpenFurnitureOfProducer();
            return;
        case StartStep::SOLD_BLOCK: {
            // The campfire's record has no sold flag, so a level above 0 counts as sold there:
            // level 0 skips the block, level 1 runs it.
            const bool sold = record.IsSold ? *record.IsSold : *record.Level > 0;
            if (sold)
                for (SoldStep s : Kind().soldBlock) RunSoldStep(s);
            return;
        }
        case StartStep::OFFLINE_RESUME:
            CalculateTimeForUpgradeBuildOffline();
            return;
        case StartStep::MESHES:
            OpenAndCloseRelatedMesh();
            return;
        case StartStep::WORKERS:
            InitializeWorkers();
            return;
        case StartStep::PLACES:
            CallHook(Buildings().updatePlaces, *this, false);
            return;
        case StartStep::FURNITURE_STARTUP:
            InitializeFurniture();
            return;
        case StartStep::LEVEL_COPY:
            // This is a plain copy, so a later change of the record's level does not reach it by
            // itself.
            level = *record.Level;
            return;
        case StartStep::CAPACITY:
            ComputeCapacity();
            return;
        case StartStep::CAMPFIRE_BLEND:
        case StartStep::CAMPFIRE_MODEL:
        case StartStep::CAMPFIRE_UNLOCKS:
        case StartStep::CAMPFIRE_TASK_ROWS:
            // These steps need the campfire's own fields, so they go to the override of the kind's
            // class.
            RunOwnStartStep(step);
            return;
    }
}

void BuildComponent::RunSoldStep(SoldStep step) {
    switch (step) {
        case SoldStep::SHOW_OBJECT:
            GetGameObject().SetActive(true);
            return;
        case SoldStep::SHOW_WORK_SLOT_PARENT:
            SetShown(m_workSlotParent, true);
            return;
        case SoldStep::CLOSE_ROOF:
            CloseRoof();
            return;
        case SoldStep::SIGN:
            m_site.ShowLevelSign(*View().Level);
            return;
        case SoldStep::OPEN_FURNITURE:
            OpenFurniture();
            return;
        case SoldStep::RESTORE_PILE:
        case SoldStep::OPEN_WALK_POINTS:
            RunOwnSoldStep(step);
            return;
    }
}

// The times are indexed by the level the upgrade starts from, so a record at level 2 reads entry
// 2. With 40 seconds left the countdown starts again; with 0 or less the rise is completed here.
void BuildComponent::CalculateTimeForUpgradeBuildOffline() {
    const BuildingRecordView record = View();
    // An upgrade found running resumes even without its mark: it was paid for, and a kill leaves
    // no mark.
    if (!*record.IsUpgradeStateActive) return;
    float* remaining = record.RemainingTime(*record.Level);
    // A level the table lacks has no time to resume, and the record is left untouched.
    if (!remaining) return;
    if (*remaining < 0.0f) *remaining = 0.0f;
    *record.OfflineBool = false;
    if (*remaining > 0.0f) {
        CalculateTimeForUpgradeBuildOnline();
        SaveData();
        return;
    }
    // With DiamondActiveAfterBuyWithTime set, a finished countdown is neither completed nor saved
    // by this call.
    if (!DiamondActiveAfterBuyWithTime) {
        BuyAndUpgradeRefuge();
        SaveData();
    }
}

}  // namespace TRUV
