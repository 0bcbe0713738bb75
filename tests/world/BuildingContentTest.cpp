// The buildings' content as the game starts it: broken copies of the save defaults, of the
// campfire's lists and of a building's references stop the start with one line naming the file and
// the object.
#include "BrokenContentFixture.h"

#include <nlohmann/json.hpp>

namespace {

// Starts the main scene on broken copies of the content and compares the first content error, word
// for word, with the expected line; the untouched content must give an empty one. Each row of
// BROKEN_CASES goes through UseBrokenCopy, which edits one JSON file in a temporary copy and makes
// that copy the content root, before StartError loads the scene. Record and CampFire return
// references into the parsed document, so an edit ends up in the file written back. Record takes
// the first entry of a list, hence the 0 after each model name in the messages.
nlohmann::json& Record(nlohmann::json& defaults, const char* list) {
    return defaults[list]["$values"][0];
}
nlohmann::json& CampFire(nlohmann::json& level) {
    // The component is reached by position, so it has to stay first in the campfire's list.
    return BrokenContentFixture::Child(level, "CampFire")["components"][0];
}

class BuildingContentTest : public BrokenContentFixture {};

}  // namespace

TEST_F(BuildingContentTest, TheShippedContentStarts) {
    EXPECT_EQ(StartError(), "");
}

// Each case on an engine of its own: a failed start leaves its singletons behind.
class BrokenBuildingContentTest : public BuildingContentTest,
                                  public ::testing::WithParamInterface<BrokenCase> {};

// The tables differ in length: those with a value for each level from 0 to 6 need 7 entries, while
// the unlock lists and fire models need 6. Erasing one entry thus reports 6 of 7 or 5 of 6.
const BrokenCase BROKEN_CASES[] = {
    {"a per-level table a level short", DEFAULTS,
     [](nlohmann::json& d) { Record(d, "WoodFactoryModel")["UpgradeCompleteTimes"]["$values"].erase(0); },
     "content/defaults/SaveDefaults.json: object \"SaveManager\": WoodFactoryModel 0: UpgradeCompleteTimes "
     "has 6 entries, the levels 0 to 6 need 7"},
    {"a price in a kind the building refuses", DEFAULTS,
     [](nlohmann::json& d) {
         // The index 2 reappears in the message as RequiredResources[2], so the two must change
         // together.
         Record(d, "HospitalModel")["RequiredResources"]["$values"][2]["ResourcesType"]["$values"][0] = 3;
     },
     "content/defaults/SaveDefaults.json: object \"SaveManager\": HospitalModel 0: RequiredResources[2] asks "
     "for a kind the HospitalComponent does not accept"},
    {"two price lines", DEFAULTS,
     [](nlohmann::json& d) {
         auto& price = Record(d, "CampFireModel")["RequiredResources"]["$values"][1];
         // Kind and count each grow by one, so the lists stay equally long and the error is about
         // the second price line.
         price["ResourcesType"]["$values"].push_back(1);
         price["ResourcesCount"]["$values"].push_back(10);
     },
     "content/defaults/SaveDefaults.json: object \"SaveManager\": CampFireModel 0: RequiredResources[1] has "
     "more than one price line"},
    {"an unlock list naming an unknown building", LEVEL,
     [](nlohmann::json& level) {
         // One letter short, so the path matches no object.
         CampFire(level)["m_buildComponentsForOpenPerLevel"][2]["UpcomingBuildComponents"][0] = "StoneMin";
     },
     "content/levels/LevelTemplate0.json: object \"Level0/CampFire\": field "
     "\"CampFireComponent.m_buildComponentsForOpenPerLevel[2].UpcomingBuildComponents[0]\": no object at "
     "path \"StoneMin\""},
    {"unlock lists a level short", LEVEL,
     [](nlohmann::json& level) { CampFire(level)["m_buildComponentsForOpenPerLevel"].erase(5); },
     "content/levels/LevelTemplate0.json: object \"Level0/CampFire\": field "
     "\"CampFireComponent.m_buildComponentsForOpenPerLevel\" has 5 unlock lists, the levels need 6"},
    {"blend values a level short", LEVEL,
     [](nlohmann::json& level) { CampFire(level)["m_allLevelBlendValue"].erase(6); },
     "content/levels/LevelTemplate0.json: object \"Level0/CampFire\": field "
     "\"CampFireComponent.m_allLevelBlendValue\" has 6 values, the levels need 7"},
    {"fire models a level short", LEVEL,
     [](nlohmann::json& level) { CampFire(level)["m_campFireAllObjects"].erase(5); },
     "content/levels/LevelTemplate0.json: object \"Level0/CampFire\": field "
     "\"CampFireComponent.m_campFireAllObjects\" has 5 fire models, the levels need 6"},
    {"a tutorial villager that is no villager", LEVEL,
     [](nlohmann::json& level) {
         // This path does resolve, unlike the unknown building's, so the start fails at the later
         // check for the component.
         BrokenContentFixture::Child(level, "DiningHall")["components"][0]["m_tutorialHuman"] = "DiningHall";
     },
     "content/levels/LevelTemplate0.json: object \"Level0/DiningHall\": field "
     "\"DiningHallComponent.m_tutorialHuman\": object \"DiningHall\" has no HumanComponent"},
};

TEST_P(BrokenBuildingContentTest, NamesItsFileAndObjectInOneLine) {
    const BrokenCase& c = GetParam();
    UseBrokenCopy(c.file, c.edit);
    const std::string error = StartError();
    // A start that succeeds returns an empty string and fails here too.
    EXPECT_EQ(error, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenBuildingContentTest, ::testing::ValuesIn(BROKEN_CASES), BrokenCaseName);
