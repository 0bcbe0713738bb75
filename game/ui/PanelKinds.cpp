/*
 * Builds the table of panel kinds once, hands out rows by building type or as a whole, and checks
 * such a table against the building kinds. Each row starts from the defaults of PanelKind and sets
 * just its departures. The lookups share one table that is never changed after it is built, so the
 * pointers and spans they return stay valid.
 */
#include "game/ui/PanelKinds.h"

#include "game/buildings/BuildingKinds.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace TRUV {

namespace {

// The array's size is part of its type, so an added kind needs the count raised here and in Kinds
// as well as a place in the returned list.
std::array<PanelKind, 7> MakeKinds() {
    PanelKind iron{EBuildType::IRON_FACTORY, "UIIronFactoryPanel", "m_ironFactoryUpgradeButton", "Iron Mine"};

    PanelKind coal{EBuildType::COAL_MINE_FACTORY, "UICoalMinePanel", "m_coalMineUpgradeButton", "Stone Mine"};
    coal.imageBeforeTab = true;
    coal.controlAfterOpeningRows = true;

    PanelKind dining{EBuildType::DINING_HALL, "UIDiningHallPanel", "m_diningHallUpgradeButton",
                     "Dining Hall"};
    dining.tutorial = PanelTutorial::DINING_HALL;

    PanelKind hospital{EBuildType::HOSPITAL, "UIHospitalPanel", "m_hospitalUpgradeButton", "Hospital"};
    hospital.percentageFollowsValue = true;

    PanelKind hut{EBuildType::REFUGE, "UIRefugePanel", "m_RefugeUpgradeButton", "Hut"};
    hut.hut = true;
    hut.boughtPercentage = BoughtPercentage::PERCENT_ZERO;
    hut.tutorial = PanelTutorial::HUT;
    hut.completionOnlyWrites = true;

    PanelKind water{EBuildType::WATER_TANK, "UIWaterTankPanel", "m_waterTankUpgradeButton", "Water Tank"};
    water.imageBeforeTab = true;
    water.controlAfterOpeningRows = true;
    water.boughtPercentage = BoughtPercentage::EMPTY;
    water.capTestsEveryRow = true;

    PanelKind wood{EBuildType::WOOD_FACTORY, "UIWoodFactoryPanel", "m_woodFactoryUpgradeButton",
                   "Lumberjack"};
    wood.imageBeforeTab = true;
    wood.boughtPercentage = BoughtPercentage::EMPTY;
    wood.tutorial = PanelTutorial::LUMBERJACK;
    wood.fallbackRowHighlighted = true;
    wood.completionOnlyWrites = true;

    return {iron, coal, dining, hospital, hut, water, wood};
}

const std::array<PanelKind, 7>& Kinds() {
    // Built on the first call and kept until the program ends; returning it by reference is what
    // lets PanelKindOf give out the address of a row.
    static const std::array<PanelKind, 7> kinds = MakeKinds();
    return kinds;
}

}  // namespace

const PanelKind* PanelKindOf(EBuildType type) {
    for (const PanelKind& kind : Kinds())
        if (kind.type == type) return &kind;
    return nullptr;
}

std::span<const PanelKind> AllPanelKinds() {
    return Kinds();
}

void CheckPanelKinds(std::span<const BuildingKind> buildings, std::span<const PanelKind> panels) {
    for (const BuildingKind& building : buildings) {
        // A kind with a site must count 1 and a kind without one 0. Two rows for a site throw
        // "more than one", one row for a kind without a site throws "a row, and no site".
        const auto rows = std::count_if(panels.begin(), panels.end(),
                                        [&](const PanelKind& panel) { return panel.type == building.type; });
        if (rows == (building.hasSite ? 1 : 0)) continue;
        throw std::logic_error("panel kind of " + std::string(building.className) + ": " +
                               (rows == 0          ? "missing"
                                : building.hasSite ? "more than one"
                                                   : "a row, and no site"));
    }
    // The loop above starts from the buildings, so it can't notice a row whose type no building
    // kind has; this one goes the other way.
    for (const PanelKind& panel : panels)
        if (std::none_of(buildings.begin(), buildings.end(),
                         [&](const BuildingKind& building) { return building.type == panel.type; }))
            throw std::logic_error("panel kind " + std::string(panel.className) + ": no building kind");
}

}  // namespace TRUV
