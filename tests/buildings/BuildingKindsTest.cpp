// The check of the building kind table: the shipped table passes it, and a row left without a
// column its kind needs, or given one its kind must not have, stops it with one line naming the
// row.

#include "game/buildings/BuildingKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace TRUV;

namespace {

// The check's one line, or empty when it passes.
std::string CheckLine(const std::vector<BuildingKind>& kinds) {
    try {
        CheckBuildingKinds(kinds);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

BuildingKind& RowOf(std::vector<BuildingKind>& kinds, EBuildType type) {
    for (BuildingKind& kind : kinds)
        if (kind.type == type) return kind;
    throw std::logic_error("no row");
}

TEST(BuildingKindsTest, TheShippedTablePassesItsCheck) {
    EXPECT_EQ(CheckLine({AllBuildingKinds().begin(), AllBuildingKinds().end()}), "");
}

TEST(BuildingKindsTest, ARowThatDisagreesWithItsKindIsNamedOnOneLine) {
    struct Case {
        const char* line;
        std::function<void(std::vector<BuildingKind>&)> breakRow;
    };
    const Case cases[] = {
        {"building kind HospitalComponent: no wall field",
         [](auto& k) { RowOf(k, EBuildType::HOSPITAL).wall.bound = nullptr; }},
        {"building kind CampFireComponent: a wall field, and no site",
         [](auto& k) { RowOf(k, EBuildType::CAMP_FIRE).wall = RowOf(k, EBuildType::REFUGE).wall; }},
        {"building kind WaterTankComponent: no mostWorkers",
         [](auto& k) { RowOf(k, EBuildType::WATER_TANK).mostWorkers = nullptr; }},
        {"building kind RefugeComponent: mostWorkers, and no workers",
         [](auto& k) {
             RowOf(k, EBuildType::REFUGE).mostWorkers = RowOf(k, EBuildType::HOSPITAL).mostWorkers;
         }},
        {"building kind DiningHallComponent: no dispatchBuy",
         [](auto& k) { RowOf(k, EBuildType::DINING_HALL).dispatchBuy = nullptr; }},
        {"building kind IronFactoryComponent: no firstInLevel",
         [](auto& k) { RowOf(k, EBuildType::IRON_FACTORY).firstInLevel = nullptr; }},
        {"building kind CoalMineComponent: no furnitureType",
         [](auto& k) { RowOf(k, EBuildType::COAL_MINE_FACTORY).furnitureType = EFurnitureType::NONE; }},
        {"building kind WoodFactoryComponent: the furnitureType of CoalMineComponent",
         [](auto& k) { RowOf(k, EBuildType::WOOD_FACTORY).furnitureType = EFurnitureType::COAL_MINE; }},
        {"building kind HospitalComponent: no jobFurniture",
         [](auto& k) { RowOf(k, EBuildType::HOSPITAL).jobFurniture = EFurnitureSpecificType::NONE; }},
        {"building kind RefugeComponent: jobFurniture, and no workers",
         [](auto& k) {
             RowOf(k, EBuildType::REFUGE).jobFurniture = RowOf(k, EBuildType::HOSPITAL).jobFurniture;
         }},
        {"building kind CoalMineComponent: a workbench other than its jobFurniture",
         [](auto& k) {
             std::swap(RowOf(k, EBuildType::COAL_MINE_FACTORY).jobFurniture,
                       RowOf(k, EBuildType::IRON_FACTORY).jobFurniture);
         }},
        {"building kind WaterTankComponent: no furnitureRows",
         [](auto& k) { RowOf(k, EBuildType::WATER_TANK).furnitureRows = nullptr; }},
        {"building kind CampFireComponent: furnitureRows, and no site",
         [](auto& k) {
             RowOf(k, EBuildType::CAMP_FIRE).furnitureRows = RowOf(k, EBuildType::REFUGE).furnitureRows;
         }},
        {"building kind RefugeComponent: no recordName",
         [](auto& k) { RowOf(k, EBuildType::REFUGE).recordName = {}; }},
        {"building kind CampFireComponent: no checkDefaults",
         [](auto& k) { RowOf(k, EBuildType::CAMP_FIRE).checkDefaults = nullptr; }},
        {"building kind WoodFactoryComponent: a second row of its type",
         [](auto& k) { k.push_back(RowOf(k, EBuildType::WOOD_FACTORY)); }},
    };
    for (const Case& c : cases) {
        std::vector<BuildingKind> kinds(AllBuildingKinds().begin(), AllBuildingKinds().end());
        c.breakRow(kinds);
        EXPECT_EQ(CheckLine(kinds), c.line);
    }
}

}  // namespace
