#pragma once
// What the seven building panels do differently, in one table: one row per panel kind, with its
// building kind, class name (also the name of its root object), the field name of its building
// upgrade button, its name line, and the order and steps where it departs from the common panel.
// The panel itself is written once (UIBuildingPanel); the seven classes only name their events.

#include "game/core/Enums.h"

#include <span>
#include <string_view>

namespace TRUV {

struct BuildingKind;

// The tutorial step a panel's first opening and first purchase belong to.
enum class PanelTutorial { NONE, LUMBERJACK, DINING_HALL, HUT };

// What the bought handler writes below MaxLevel into the percentage label.
enum class BoughtPercentage { KEEP, EMPTY, PERCENT_ZERO };

struct PanelKind {
    EBuildType type;
    std::string_view className;
    std::string_view upgradeButtonField;
    // The name line before " Lv. <level>" ("Iron Mine"); the hut's carries its number too.
    std::string_view name;
    // The rest hold what most panels do; a row names only where its panel differs.
    bool imageBeforeTab = false;           // the furniture image's sprite is set before the tab
    bool controlAfterOpeningRows = false;  // both purchases re-test the rows after opening them
    BoughtPercentage boughtPercentage = BoughtPercentage::KEEP;
    PanelTutorial tutorial = PanelTutorial::NONE;
    bool hut = false;                     // one panel for many buildings, a container per hut
    bool percentageFollowsValue = false;  // "Upgrade" at 99.5 % rather than at the cap
    bool capTestsEveryRow = false;        // the upgrade button's first test includes closed rows
    bool fallbackRowHighlighted = false;  // automatic selection highlights the fallback row
    bool completionOnlyWrites = false;    // the percentage tween's end touches no button
};

// The row of a building kind; nullptr for the campfire and NONE.
const PanelKind* PanelKindOf(EBuildType type);
std::span<const PanelKind> AllPanelKinds();

// Throws one line naming the first building kind with a site (every kind but the campfire, whose
// panel is its own) that has no row, or two, or a row for a kind without one. Installing the
// interface runs it on the shipped tables.
void CheckPanelKinds(std::span<const BuildingKind> buildings, std::span<const PanelKind> panels);

}  // namespace TRUV
