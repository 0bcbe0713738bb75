#pragma once
// The game's settings asset (content/settings/): the levels, the character's base speed, the
// panel-open time, the collection speed, the villager and worker templates, the villagers' need
// delays and the panel sprites. Loaded once; the game never changes it.

#include "engine/scene/FieldVisitor.h"
#include "engine/content/TemplateRef.h"
#include "game/core/GameAsset.h"
#include "game/core/Level.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TRUV {

class GameSettings {
public:
    static constexpr std::string_view ASSET_KIND = "settings";

    std::vector<AssetOf<Level>> Levels;
    float Speed = 0.0f;
    float AllPanelOpenDuration = 0.0f;
    std::vector<engine::TemplateRef> AllHumanComponents;
    std::string UpgradeSprite;
    std::string CantUpgradeSprite;
    std::string UpgradeWithTimeCloseButton;
    std::string UpgradeWithTimeOpenButton;
    std::string UpgradeWithDiamondOpenButton;
    float ResourceEarnSpeed = 0.0f;
    float GetSleepDelay = 0.0f;
    float GetHungryDelay = 0.0f;
    float GetSickDelay = 0.0f;
    float GetWaterDelay = 0.0f;
    engine::TemplateRef WoodWorkerComponent;
    engine::TemplateRef IronWorkerComponent;
    engine::TemplateRef CoalMineComponent;
    engine::TemplateRef HospitalWorkerComponent;
    engine::TemplateRef WaterTankWorkerComponent;
    engine::TemplateRef DinnerHallWorkerComponent;

    void VisitFields(engine::FieldVisitor& v);
    // Reads content/<path> and every level it lists; throws engine::ContentError for bad content.
    static std::shared_ptr<const GameSettings> Load(std::string_view path);
};

}  // namespace TRUV
