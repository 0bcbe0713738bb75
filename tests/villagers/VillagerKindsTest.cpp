// The check of the villagers' kind table against the buildings' one: the shipped tables pass, and
// a missing row or a row that disagrees with its building kind stops it with one line.

#include "game/buildings/BuildingKinds.h"
#include "game/villagers/VillagerBuildingKinds.h"
#include "tests/support/KindTableCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

using testsupport::RowOf;

// Fixes the buildings' side to the shipped table, so a test varies the villagers' rows alone. Both
// tests pass its address to the helpers as a callable that takes just the rows.
void Check(std::span<const VillagerBuildingKind> villagers) {
    CheckVillagerBuildingKinds(AllBuildingKinds(), villagers);
}

TEST(VillagerKindsTest, TheShippedTablesPassTheirCheck) {
    // The broken cases below start from this same table, so it has to pass unedited before a
    // message there can be put down to the one edit.
    EXPECT_EQ(testsupport::CheckLine(&Check, AllVillagerBuildingKinds()), "");
}

TEST(VillagerKindsTest, AMissingRowOrOneThatDisagreesWithItsBuildingIsNamedOnOneLine) {
    using Case = testsupport::BrokenRows<VillagerBuildingKind>;
    // Each case pairs the expected line with an edit made on the rows by reference. Changing a
    // type keeps 8 rows: turning WOOD_FACTORY into DINING_HALL leaves two dining hall rows and
    // none for the wood factory, and the duplicate is what must be named.
    const Case cases[] = {
        {"the villagers' kind table has 7 rows for 8 building kinds",
         [](auto& rows) {
             // Dropping the row leaves 7 of 8, which the count catches. The next case keeps 8 rows
             // by setting the type to NONE, so it gets as far as the missing kind.
             std::erase_if(rows, [](const auto& r) { return r.type == EBuildType::HOSPITAL; });
         }},
        {"villagers' row of HospitalComponent: missing",
         [](auto& rows) { RowOf(rows, EBuildType::HOSPITAL).type = EBuildType::NONE; }},
        {"villagers' row of DiningHallComponent: more than one",
         [](auto& rows) { RowOf(rows, EBuildType::WOOD_FACTORY).type = EBuildType::DINING_HALL; }},
        {"villagers' row of HospitalComponent: no updatePlaces for its places step",
         [](auto& rows) { RowOf(rows, EBuildType::HOSPITAL).updatePlaces = nullptr; }},
        {"villagers' row of WaterTankComponent: updatePlaces, and no places step",
         [](auto& rows) {
             // Borrowed from the hut's row, which gives a non-null function of the right type
             // without writing one here.
             RowOf(rows, EBuildType::WATER_TANK).updatePlaces = RowOf(rows, EBuildType::REFUGE).updatePlaces;
         }},
        {"villagers' row of RefugeComponent: no updateActiveHumansState for its villagers",
         [](auto& rows) { RowOf(rows, EBuildType::REFUGE).updateActiveHumansState = nullptr; }},
        {"villagers' row of IronFactoryComponent: no setOwner for its workers",
         [](auto& rows) { RowOf(rows, EBuildType::IRON_FACTORY).setOwner = nullptr; }},
        {"villagers' row of RefugeComponent: setOwner, and no workers",
         [](auto& rows) {
             RowOf(rows, EBuildType::REFUGE).setOwner = RowOf(rows, EBuildType::HOSPITAL).setOwner;
         }},
        {"villagers' row of HospitalComponent: no owner for its workers",
         [](auto& rows) { RowOf(rows, EBuildType::HOSPITAL).owner = nullptr; }},
        {"villagers' row of RefugeComponent: owner, and no workers",
         [](auto& rows) { RowOf(rows, EBuildType::REFUGE).owner = RowOf(rows, EBuildType::HOSPITAL).owner; }},
        {"villagers' row of CampFireComponent: a job, and no workers",
         [](auto& rows) {
             RowOf(rows, EBuildType::CAMP_FIRE).job = RowOf(rows, EBuildType::DINING_HALL).job;
         }},
        {"villagers' row of WoodFactoryComponent: a job speed without its parameter",
         [](auto& rows) { RowOf(rows, EBuildType::WOOD_FACTORY).job.speedParameter = nullptr; }},
    };
    testsupport::ExpectEachNamed(AllVillagerBuildingKinds(), &Check, cases);
}

}  // namespace
