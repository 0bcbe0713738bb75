#include "game/core/Player.h"

#include "game/core/CommonTypes.h"
#include "game/core/DataService.h"
#include "game/core/GameHooks.h"

#include <algorithm>

namespace TRUV {

std::string Player::GetDataKey() const {
    return CommonTypes::PLAYER_DATA_KEY;
}

void Player::VisitFields(engine::FieldVisitor& v) {
    v.Field("Level", Level);
    v.Field("Currency", Currency);
    v.Field("Diamond", Diamond);
    v.Field("WoodCount", WoodCount);
    v.Field("IronCount", IronCount);
    v.Field("WaterCount", WaterCount);
    v.Field("MineCount", MineCount);
    v.Field("HumanCount", HumanCount);
    v.Field("TotalWorkerCount", TotalWorkerCount);
    v.Field("TotalHastaCount", TotalHastaCount);
    v.Field("IsHospitalOpen", IsHospitalOpen);
    v.Field("IsDiningHallOpen", IsDiningHallOpen);
    // The villager records are shared objects, so the list is visited by hand.
    size_t count = ActiveHumanModels.size();
    if (v.BeginList("ActiveHumanModels", HumanModel::TYPE_TAG, count)) {
        if (v.IsReading()) {
            ActiveHumanModels.clear();
            for (size_t i = 0; i < count; ++i) ActiveHumanModels.push_back(std::make_shared<HumanModel>());
        }
        for (auto& human : ActiveHumanModels) {
            if (!human) human = std::make_shared<HumanModel>();
            v.Field({}, *human);
        }
        v.EndList();
    }
    v.Field("CollectWood", CollectWood);
    v.Field("BuildCampFire", BuildCampFire);
    v.Field("BuildLumberjack", BuildLumberjack);
    v.Field("Collect100Wood", Collect100Wood);
    v.Field("BuildHut", BuildHut);
    v.Field("ClickWorkerPanelButton", ClickWorkerPanelButton);
    v.Field("ClickWorkerItemDecreaseAndIncreaseButton", ClickWorkerItemDecreaseAndIncreaseButton);
    v.Field("BuildDiningHall", BuildDiningHall);
    v.Field("DiningHallTutorial", DiningHallTutorial);
    v.Field("ShowSnowArea", ShowSnowArea);
    v.Field("WaterTankTutorial", WaterTankTutorial);
    v.Field("HospitalTutorial", HospitalTutorial);
    v.Field("DiningHallCollectWoods", DiningHallCollectWoods);
    v.Field("ShowDiningHallForFurniture", ShowDiningHallForFurniture);
    v.Field("PressUpgradeFurniture", PressUpgradeFurniture);
    v.Field("DiningHallFurnitureTutorial", DiningHallFurnitureTutorial);
    v.Field("OpenResourcesPanel", OpenResourcesPanel);
    v.Field("CloseResourcesPanel", CloseResourcesPanel);
    v.Field("ChoppingCoal", ChoppingCoal);
    VisitDataKey(v);
}

void Player::Save() {
    DataService::Save(CommonTypes::PLAYER_DATA_KEY, *this);
}

void Player::IncreaseWood(float count) {
    WoodCount += count;
    // The campfire hint is re-checked before the label and the file see the new count.
    CallHook(Hooks().campFireCanBeUpgrade);
    CallHook(Hooks().updateWoodText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseIron(float count) {
    IronCount += count;
    CallHook(Hooks().updateIronText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseWater(float count) {
    WaterCount += count;
    CallHook(Hooks().updateWaterText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseCoalMine(float count) {
    MineCount += count;
    CallHook(Hooks().updateCoalMineText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseDiamond(float count) {
    Diamond += count;
    CallHook(Hooks().updateDiamondText);
    Save();
}

void Player::DecreaseWood(int count) {
    WoodCount = std::max(WoodCount - static_cast<float>(count), 0.0f);
    CallHook(Hooks().updateWoodText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseIron(int count) {
    IronCount = std::max(IronCount - static_cast<float>(count), 0.0f);
    CallHook(Hooks().updateIronText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseWater(int count) {
    WaterCount = std::max(WaterCount - static_cast<float>(count), 0.0f);
    CallHook(Hooks().updateWaterText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseCoalMine(int count) {
    MineCount = std::max(MineCount - static_cast<float>(count), 0.0f);
    CallHook(Hooks().updateCoalMineText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseDiamond(float count) {
    Diamond = std::max(Diamond - count, 0.0f);
    CallHook(Hooks().updateDiamondText);
    Save();
}

}  // namespace TRUV
