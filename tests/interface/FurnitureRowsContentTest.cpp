// The shipped furniture rows against the shipped furniture pieces: a row's upgrade raises the
// pieces of its specific type that open at its level, so every row must find such a piece in its
// own kind of building, and none in another kind.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/core/FurnitureModels.h"
#include "game/ui/UIFurnitureItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

class FurnitureRowsContentTest : public testsupport::MainSceneFixture {};

// Translates the kind of furniture a row belongs to into the kind of building that holds it. The
// two enums are separate types and their names differ in places, as COAL_MINE and
// COAL_MINE_FACTORY do, so the pairs are spelled out.
EBuildType BuildingOf(EFurnitureType kind) {
    static const std::map<EFurnitureType, EBuildType> kinds = {
        {EFurnitureType::REFUGE, EBuildType::REFUGE},
        {EFurnitureType::DINING_HALL, EBuildType::DINING_HALL},
        {EFurnitureType::HOSPITAL, EBuildType::HOSPITAL},
        {EFurnitureType::IRON_FACTORY, EBuildType::IRON_FACTORY},
        {EFurnitureType::WATER_TANK, EBuildType::WATER_TANK},
        {EFurnitureType::WOOD_FACTORY, EBuildType::WOOD_FACTORY},
        {EFurnitureType::COAL_MINE, EBuildType::COAL_MINE_FACTORY},
    };
    const auto it = kinds.find(kind);
    // A kind without an entry gives NONE, so a row of a new kind finds no pieces of its own and
    // fails the test until it is added to the map.
    return it == kinds.end() ? EBuildType::NONE : it->second;
}

}  // namespace

TEST_F(FurnitureRowsContentTest, EveryRowRaisesPiecesOfItsOwnKindOfBuildingOnly) {
    // The buildings are gathered once and reused for every row. Passing true takes in inactive
    // objects too, since rows and pieces may be hidden when the scene starts.
    std::vector<const BuildComponent*> buildings;
    for (const engine::GameObject* root : game->GetScene().RootObjects())
        for (const BuildComponent* building : root->GetComponentsInChildren<BuildComponent>(true))
            buildings.push_back(building);
    std::vector<const UIFurnitureItem*> rows;
    for (const engine::GameObject* root : game->GetScene().RootObjects())
        for (const UIFurnitureItem* row : root->GetComponentsInChildren<UIFurnitureItem>(true))
            rows.push_back(row);
    // Without this the loop below would pass on a scene that has no rows at all.
    ASSERT_FALSE(rows.empty());
    for (const UIFurnitureItem* row : rows) {
        const FurnitureModel& record = Must(row->DefaultRecord());
        SCOPED_TRACE("row " + std::to_string(record.ID) + " " + row->EsyaIsmi);
        int own = 0, others = 0;
        // A row carries two types: its specific type is matched against the piece's type, while
        // its general type names the building. A piece counts only if its upcoming level also
        // equals the record's, and the building it was found under decides which of the two
        // counters goes up.
        for (const BuildComponent* building : buildings)
            for (const FurnitureComponent* piece :
                 building->GetGameObject().GetComponentsInChildren<FurnitureComponent>(true))
                if (piece->GetFurnitureType() == row->GetFurnitureSpecificType() &&
                    piece->GetUpcomingLevel() == record.UpcomingLevel)
                    ++(building->GetBuildType() == BuildingOf(row->GetFurnitureType()) ? own : others);
        // Several matching pieces in the right building are fine; a single one elsewhere is not.
        EXPECT_GT(own, 0) << "no piece of its building opens at " << record.UpcomingLevel;
        EXPECT_EQ(others, 0) << "it would raise another kind's pieces";
    }
}
