// The production content as the game starts it: a water tank without snow slots, a worker table
// that lets in more workers than the slots hold and a furniture piece without its default record
// each stop the start with one line naming the file and the object.
#include "BrokenContentFixture.h"

#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "game/InstallGame.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr const char* LEVEL = "levels/LevelTemplate0.json";
constexpr const char* DEFAULTS = "defaults/SaveDefaults.json";

struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    std::string expected;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class ProductionContentTest : public BrokenContentFixture, public ::testing::WithParamInterface<BrokenCase> {
protected:
    std::string StartError() {
        engine::UseContentScenes(game);
        TRUV::InstallGame(game);
        try {
            game.LoadScene("MainScene");
            Run(0.1);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }
};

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

INSTANTIATE_TEST_SUITE_P(Cases, ProductionContentTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });
