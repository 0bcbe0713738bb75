#pragma once
// What the buildings answer the character, which is below them: its walking into a building's
// zone or a pile, its leaving a zone, the campfire's bonuses and the hand's earnings from the
// buildings' levels. InstallBuildings hands these to the world's hooks.

namespace engine {
class GameObject;
}

namespace TRUV {

class CampFireModel;
class PlayerComponent;

// A building's zone carries its kind's tag: entering one starts the building's panel fill.
// False when `zone` is not a building's zone.
bool EnterBuildingZone(engine::GameObject& zone);
// Entering a pile's stack area collects the pile, as a routine of the character (the free wood
// piles pay at once). False when `zone` is not a stack area.
bool EnterPile(PlayerComponent& character, engine::GameObject& zone);
// Leaving a building's zone stops the fill and gives the view back to the player's camera.
void LeaveBuildingZone(engine::GameObject& zone);

// The level campfire's record, when it has one.
const CampFireModel* CampFireRecord();
// The hand's earnings per strike: the first building of the kind pays its player multiplier at
// its level; 0 before the level is there or while that building has no record.
float WoodPerStrike();
float IronPerStrike();
float CoalPerStrike();
// The hand's water per snow grant: the first sold tank's, at its level; 0 when none is sold.
int WaterPerGrant();

}  // namespace TRUV
