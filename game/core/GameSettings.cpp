/*
 * Fills one settings object from a content asset and hands it out read-only. Load makes an object
 * with default values, lets the asset loader run VisitFields over it, then resolves the listed
 * levels before returning. A member that VisitFields leaves out keeps its header default.
 */
#include "game/core/GameSettings.h"

#include "game/core/GameAssetLoader.h"

namespace TRUV {

void GameSettings::VisitFields(engine::FieldVisitor& v) {
    v.Field("Levels", Levels);
    v.Field("Speed", Speed);
    v.Field("AllPanelOpenDuration", AllPanelOpenDuration);
    v.Field("AllHumanComponents", AllHumanComponents);
    // The sprite members are plain strings, so the slot adds the kind "sprite" to tell the visitor
    // what they refer to.
    v.Asset("UpgradeSprite", engine::AssetSlot(&UpgradeSprite, "sprite"));
    v.Asset("CantUpgradeSprite", engine::AssetSlot(&CantUpgradeSprite, "sprite"));
    v.Asset("UpgradeWithTimeCloseButton", engine::AssetSlot(&UpgradeWithTimeCloseButton, "sprite"));
    v.Asset("UpgradeWithTimeOpenButton", engine::AssetSlot(&UpgradeWithTimeOpenButton, "sprite"));
    v.Asset("UpgradeWithDiamondOpenButton", engine::AssetSlot(&UpgradeWithDiamondOpenButton, "sprite"));
    v.Field("ResourceEarnSpeed", ResourceEarnSpeed);
    v.Field("GetSleepDelay", GetSleepDelay);
    v.Field("GetHungryDelay", GetHungryDelay);
    v.Field("GetSickDelay", GetSickDelay);
    v.Field("GetWaterDelay", GetWaterDelay);
    v.Field("WoodWorkerComponent", WoodWorkerComponent);
    v.Field("IronWorkerComponent", IronWorkerComponent);
    v.Field("CoalMineComponent", CoalMineComponent);
    v.Field("HospitalWorkerComponent", HospitalWorkerComponent);
    v.Field("WaterTankWorkerComponent", WaterTankWorkerComponent);
    v.Field("DinnerHallWorkerComponent", DinnerHallWorkerComponent);
}

std::shared_ptr<const GameSettings> GameSettings::Load(std::string_view path) {
    auto settings = std::make_shared<GameSettings>();
    LoadGameAsset(path, [&](engine::FieldVisitor& v) { settings->VisitFields(v); });
    // The results are dropped on purpose: asking for each level here makes bad level content fail
    // during the load, not later in play.
    for (const auto& level : settings->Levels) level.Get();
    return settings;
}

}  // namespace TRUV
