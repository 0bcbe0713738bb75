#pragma once
// The world's calls into the buildings, the interface and the tutorial, which are built on it. Each
// is filled by its subsystem when it is installed; an empty hook does nothing, so the world runs on
// its own.

#include "game/core/Hook.h"

namespace engine {
class GameObject;
}

namespace TRUV {

class CampFireModel;
class PlayerComponent;

struct WorldHooks : HookSet {
    WorldHooks() : HookSet("WorldHooks") {}

    // The character's contacts with the buildings. Entering a building's zone (a trigger tagged
    // with its kind's class name) starts its panel fill; entering a pile's stack area collects the
    // pile, as a routine of the character. Each answers whether `zone` was one, so the character
    // looks no further.
    TRUV_HOOK(enterBuildingZone, bool(engine::GameObject& zone));
    TRUV_HOOK(enterPile, bool(PlayerComponent& character, engine::GameObject& zone));
    // Leaving a building's zone stops the fill and gives the view back to the player's camera.
    TRUV_HOOK(leaveBuildingZone, void(engine::GameObject& zone));
    // The campfire's record, when the level's campfire has one (run speed and work pace bonuses).
    TRUV_HOOK(campFireRecord, const CampFireModel*());
    // Hand earnings: per strike, from the first building of each kind at its level; per snow
    // grant, from the first sold water tank (0 when none is sold).
    TRUV_HOOK(woodPerStrike, float());
    TRUV_HOOK(ironPerStrike, float());
    TRUV_HOOK(coalPerStrike, float());
    TRUV_HOOK(waterPerGrant, int());

    // InterfaceManager.CloseAllCanvasGroup: leaving any trigger closes the building panels.
    TRUV_HOOK(closeAllCanvasGroup, void());

    // Tutorial steps (TutorialManager) and the guide arrow.
    TRUV_HOOK(showSnowAreaCompleteText, void());
    TRUV_HOOK(showWaterTankCam, void());
    TRUV_HOOK(coalChopText, void());
    TRUV_HOOK(clickResourceStart, void());
    TRUV_HOOK(updateCollect100WoodsText, void(float));
    TRUV_HOOK(deactivateLine, void());
    TRUV_HOOK(collectTheWoodCompleteText, void());
    TRUV_HOOK(buildCampFireText, void());
    TRUV_HOOK(collectDiningHallWoodsCompleteText, void());
    // True while the tutorial's step that sends the player to the dining hall's wood pile is under
    // way (read when the pile starts, so a restart mid-step shows it again). The step shows the
    // pile when it begins with WoodStackArea::ShowDiningHallWoods.
    TRUV_HOOK(diningHallWoodsAsked, bool());
};

// The one set of world hooks of the process.
WorldHooks& World();
// Empties every world hook (tests).
void ResetWorldHooks();

}  // namespace TRUV
