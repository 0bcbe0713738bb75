// The production content as the game starts it: a water tank without snow slots, a worker table
// that lets in more workers than the slots hold and a furniture piece without its default record
// each stop the start with one line naming the file and the object.
#include "BrokenContentFixture.h"

#include <nlohmann/json.hpp>

namespace {

class ProductionContentTest : public BrokenContentFixture,
                              public ::testing::WithParamInterface<BrokenCase> {};

const BrokenCase CASES[] = {
    {"a water tank without snow slots", LEVEL,
     [](nlohmann::json& level) {
         BrokenContentFixture::Child(level, "WaterTank")["components"][0]["m_workSlots"] =
             nlohmann::json::array();
     },
     "content/levels/LevelTemplate0.json: object \"Level0/WaterTank\": field "
     "\"WaterTankComponent.m_workSlots\" "
     "names no snow slot: the snow workers have nowhere to walk"},
    {"a worker table beyond the slots", DEFAULTS,
     [](nlohmann::json& d) {
         d["HospitalModel"]["$values"][0]["WorkerCountPerLevel"]["$values"] = {1, 1, 1, 1, 1, 1, 1};
     },
     "content/levels/LevelTemplate0.json: object \"Level0/Hospital\": field "
     "\"HospitalComponent.m_workSlots\" "
     "has 4 slots, the WorkerCountPerLevel table of record 0 lets 7 workers in"},
    {"a piece without its default record", DEFAULTS,
     [](nlohmann::json& d) {
         auto& pieces = d["AllFurnitureComponentModels"]["$values"];
         for (auto it = pieces.begin(); it != pieces.end(); ++it)
             if ((*it)["ID"] == 1200) {
                 pieces.erase(it);
                 break;
             }
     },
     "content/levels/LevelTemplate0.json: object \"Level0/StoneMine/Mesh01/Piece1200\": furniture piece 1200 "
     "has no default record in the save defaults"},
};

}  // namespace

TEST_P(ProductionContentTest, NamesItsFileAndObjectInOneLine) {
    const BrokenCase& c = GetParam();
    UseBrokenCopy(c.file, c.edit);
    EXPECT_EQ(StartError(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProductionContentTest, ::testing::ValuesIn(CASES), BrokenCaseName);
