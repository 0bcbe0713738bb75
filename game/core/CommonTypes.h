/*
 * Holds the strings and numbers that the game's code shares with its saves and scenes, so that
 * each is spelled in one place. The constants are inline, so every source file that includes this
 * header uses the same objects. They are plain C strings: comparing two with == compares addresses
 * and not text.
 */
#pragma once
// The constants the scene and the save files depend on: frame rate, save and preference keys,
// object tags and animation-controller parameter names. Tags and parameter names are a contract
// with the content, so they are spelled exactly as the scenes spell them.

namespace TRUV::CommonTypes {

inline constexpr int DEFAULT_FPS = 60;
inline constexpr int DEFAULT_THREAD_SLEEP_MS = 100;
inline constexpr const char* PLAYER_TAG = "Player";
// From here to COAL_MINE_DATA_KEY the values name stored data. Changing one makes the game look
// under a new name, and what was saved under the old name is no longer found.
inline constexpr const char* SOUND_STATE_KEY = "sound_state_data";
inline constexpr const char* LEVEL_ID_DATA_KEY = "level_data";
// Gives the file player_data.json.
inline constexpr const char* PLAYER_DATA_KEY = "player_data";
inline constexpr const char* FURNITURE_DATA_KEY = "furniture_data";
inline constexpr const char* FURNITURE_COMPONENT_DATA_KEY = "furniture_component_data";
inline constexpr const char* WORKER_DATA_KEY = "worker_data";
inline constexpr const char* HUMAN_DATA_KEY = "human_data";
// The building keys are prefixes: the records add their ID directly, so ID 12 gives
// "campfire_data12". A new key must therefore not equal an existing one followed by digits.
inline constexpr const char* CAMP_FIRE_DATA_KEY = "campfire_data";
inline constexpr const char* DINING_HALL_DATA_KEY = "dining_hall_data";
inline constexpr const char* HOSPITAL_DATA_KEY = "hospital_data";
inline constexpr const char* IRON_FACTORY_DATA_KEY = "iron_factory_data";
// RefugeModel returns this one without an ID; the code that saves a hut adds it.
inline constexpr const char* REFUGE_DATA_KEY = "refuge_data";
inline constexpr const char* WATER_TANK_DATA_KEY = "water_tank_data";
inline constexpr const char* WOOD_FACTORY_DATA_KEY = "wood_factory_data";
inline constexpr const char* COAL_MINE_DATA_KEY = "coal_mine_data";
// Same text as WORKER_RUN_ANIM, while HUMAN_RUN_ANIM is "isWalk", so the three can't be swapped
// freely.
inline constexpr const char* PLAYER_RUN_ANIM = "isRun";
inline constexpr const char* PLAYER_WOOD_CUTTING_ANIM = "isWoodCutting";
inline constexpr const char* PLAYER_IRON_CUTTING_ANIM = "isIronCutting";
inline constexpr const char* PLAYER_COAL_CUTTING_ANIM = "isCoalCutting";
inline constexpr const char* PLAYER_WOOD_CUTTING_ATTACK_SPEED_ANIM = "isAttackSpeed";
// A different parameter from PLAYER_IRON_CUTTING_ANIM, although both concern iron.
inline constexpr const char* PLAYER_Iron_DIGGING_ANIM = "isIronDigging";
inline constexpr const char* WORKER_RUN_ANIM = "isRun";
inline constexpr const char* HUMAN_RUN_ANIM = "isWalk";
inline constexpr const char* WORKER_WOOD_CUTTING_ANIM = "isWorkerWoodCutting";
// The constant says cutting but the parameter says digging; the string is what has to match the
// controller.
inline constexpr const char* WORKER_IRON_CUTTING_ANIM = "isWorkerIronDigging";
inline constexpr const char* WORKER_DINING_HALL_ASCI_ANIM = "isDining";
inline constexpr const char* WORKER_WATER_TANK_ANIM = "isSnowMelt";
inline constexpr const char* WORKER_COAL_MINE_ANIM = "isCoalMine";
inline constexpr const char* WOOD_TAG = "Wood";
inline constexpr const char* IRON_TAG = "Iron";
inline constexpr const char* COAL_TAG = "Coal";
inline constexpr const char* SNOW_AREA_TAG = "SnowArea";
inline constexpr const char* AFTER_SNOW_OBJECT_TAG = "AfterSnowObject";
// The component tags repeat class names such as WoodFactoryComponent, but as separate text:
// renaming a class doesn't change its tag.
inline constexpr const char* REFUGE_COMPONENT_TAG = "RefugeComponent";
inline constexpr const char* DINING_HALL_COMPONENT_TAG = "DiningHallComponent";
inline constexpr const char* HOSPITAL_COMPONENT_TAG = "HospitalComponent";
inline constexpr const char* IRON_FACTORY_COMPONENT_TAG = "IronFactoryComponent";
inline constexpr const char* WATER_TANK_COMPONENT_TAG = "WaterTankComponent";
inline constexpr const char* WOOD_FACTORY_COMPONENT_TAG = "WoodFactoryComponent";
inline constexpr const char* CAMP_FIRE_COMPONENT_TAG = "CampFireComponent";
inline constexpr const char* COAL_MINE_COMPONENT_TAG = "CoalMineComponent";
// These tags mark the stack areas and differ from the tags of the buildings, so a check for one
// doesn't match the other.
inline constexpr const char* WOOD_STACK_AREA_TAG = "WoodStackArea";
inline constexpr const char* IRON_STACK_AREA_TAG = "IronStackArea";
inline constexpr const char* COAL_STACK_AREA_TAG = "CoalStackArea";
inline constexpr const char* WATER_STACK_AREA_TAG = "WaterStackArea";
// Starting and finishing sleep have separate parameters for the upper and the lower place, so code
// must use the pair that belongs to the same one.
inline constexpr const char* UP_RANZA_START_SLEEP = "isUpRanzaStartSleep";
inline constexpr const char* DOWN_RANZA_START_SLEEP = "isDownRanzaStartSleep";
inline constexpr const char* DOWN_RANZA_FINISH_SLEEP = "isDownRanzaSleepFinish";
inline constexpr const char* UP_RANZA_FINISH_SLEEP = "isUpRanzaSleepFinish";
inline constexpr const char* GET_SOUP = "isGetSoup";
inline constexpr const char* WALK_WITH_SOUP = "isWalkWithSoup";
inline constexpr const char* START_DRINK_SOUP = "isDrinkSoupStart";
inline constexpr const char* STOP_DRINK_SOUP = "isDrinkSoupStop";
inline constexpr const char* START_HOSPITAL_SLEEP = "isStartHospitalSleep";
inline constexpr const char* STOP_HOSPITAL_SLEEP = "isStopHospitalSleep";
inline constexpr const char* HAND_WASHING = "isHandWashing";
inline constexpr const char* LOOKING_BOOK = "isLookingBook";
inline constexpr const char* SITTING_TABLE = "isSittingTable";
// The worker speeds have a parameter for each material, unlike the player's single
// "isAttackSpeed".
inline constexpr const char* WOOD_WORKER_SPEED = "woodSpeed";
inline constexpr const char* IRON_WORKER_SPEED = "ironSpeed";
inline constexpr const char* COAL_WORKER_SPEED = "coalSpeed";

}  // namespace TRUV::CommonTypes
