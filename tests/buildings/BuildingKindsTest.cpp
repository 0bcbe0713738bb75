// The check of the building kind table: the shipped table passes it, and a row left without a
// column its kind needs, or given one its kind must not have, stops it with one line naming the
// row.

#include "game/buildings/BuildingKinds.h"
#include "tests/support/KindTableCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace TRUV;

namespace {

using testsupport::RowOf;

// CheckLine gives the check's complaint as text, so the empty string means that every row was
// accepted.
TEST(BuildingKindsTest, TheShippedTablePassesItsCheck) {
    EXPECT_EQ(testsupport::CheckLine(&CheckBuildingKinds, AllBuildingKinds()), "");
}

// Each case pairs one edit of the table with the full line expected for it. The edit breaks a
// single rule, so the line can be traced to that rule.
TEST(BuildingKindsTest, ARowThatDisagreesWithItsKindIsNamedOnOneLine) {
    using Case = testsupport::BrokenRows<BuildingKind>;
    // The edits find a row by its EBuildType, while the messages use the component's class name:
    // COAL_MINE_FACTORY is reported as CoalMineComponent. Both directions are covered, a needed
    // column taken away and a forbidden one filled in.
    const Case cases[] = {
        {"building kind HospitalComponent: no wall field",
         [](auto& k) { RowOf(k, EBuildType::HOSPITAL).wall.bound = nullptr; }},
        {"building kind CampFireComponent: a wall field, and no site",
         [](auto& k) { RowOf(k, EBuildType::CAMP_FIRE).wall = RowOf(k, EBuildType::REFUGE).wall; }},
        {"building kind WaterTankComponent: no mostWorkers",
         [](auto& k) { RowOf(k, EBuildType::WATER_TANK).mostWorkers = nullptr; }},
        {"building kind RefugeComponent: mostWorkers, and no workers",
         [](auto& k) {
             // The value is borrowed from the hospital, a kind with workers, so it is well formed
             // in itself; what is wrong is that the hut has any.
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
             // As with mostWorkers, a real value from the hospital's row is used, so only its
             // presence on a kind without workers can be refused.
             RowOf(k, EBuildType::REFUGE).jobFurniture = RowOf(k, EBuildType::HOSPITAL).jobFurniture;
         }},
        {"building kind CoalMineComponent: a workbench other than its jobFurniture",
         [](auto& k) {
             // Swapping leaves both rows with a jobFurniture, and with different ones, so the rule
             // about a missing value cannot answer instead. Both rows are now wrong, yet the
             // single expected line names the coal mine.
             std::swap(RowOf(k, EBuildType::COAL_MINE_FACTORY).jobFurniture,
                       RowOf(k, EBuildType::IRON_FACTORY).jobFurniture);
         }},
        {"building kind WaterTankComponent: no furnitureRows",
         [](auto& k) { RowOf(k, EBuildType::WATER_TANK).furnitureRows = nullptr; }},
        {"building kind CampFireComponent: furnitureRows, and no site",
         [](auto& k) {
             // The hut's rows are valid for the hut; the campfire has no site, so holding any is
             // the error.
             RowOf(k, EBuildType::CAMP_FIRE).furnitureRows = RowOf(k, EBuildType::REFUGE).furnitureRows;
         }},
        {"building kind RefugeComponent: no recordName",
         [](auto& k) { RowOf(k, EBuildType::REFUGE).recordName = {}; }},
        {"building kind CampFireComponent: no checkDefaults",
         [](auto& k) { RowOf(k, EBuildType::CAMP_FIRE).checkDefaults = nullptr; }},
        {"building kind WoodFactoryComponent: a second row of its type",
         [](auto& k) { k.push_back(RowOf(k, EBuildType::WOOD_FACTORY)); }},
    };
    // The exact lines matter here: rewording a message in CheckBuildingKinds means changing its
    // case above as well.
    testsupport::ExpectEachNamed(AllBuildingKinds(), &CheckBuildingKinds, cases);
}

}  // namespace
