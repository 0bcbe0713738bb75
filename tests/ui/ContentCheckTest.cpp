// The interface's start refuses content that the panels could not work with, with one line
// naming the file and the object.

#include "UiFixture.h"

#include "engine/content/ContentError.h"
#include "game/core/FurnitureModels.h"
#include "game/core/SaveManager.h"
#include "game/ui/InterfaceContentCheck.h"

#include <functional>
#include <vector>

using namespace TRUV;

namespace {
using ContentCheckTest = UiFixture;
}  // namespace

// Runs the check once on untouched content, then once per case with a single fault put into the
// loaded defaults or the scene. The whole message is compared, so a change to an object path, a
// row id or the wording has to be made here as well.
TEST_F(ContentCheckTest, TheShippedContentPassesAndEachFaultIsOneLineNamingItsObject) {
    // This must hold first, or a refusal below could not be put down to the fault of its case.
    EXPECT_NO_THROW(CheckInterfaceContent(Manager()));
    struct Case {
        const char* name;
        std::function<void(ContentCheckTest&)> breakIt;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a row without its default record",
         [](ContentCheckTest&) {
             // The last record of the list is the one for row 131, the Counter; a record added
             // behind it would change which row the message names.
             SaveManager::Instance()->Defaults().UIDiningHallFurnitureModels.pop_back();
         },
         "content/ui/Hud.json: object \"InterfaceManager/UIDiningHallPanel/canvasGroup/Frame/"
         "upgradeFurnitureContainer/Rows/Counter\": furniture row 131 has no default record of its "
         "kind"},
        {"a furniture total of 0",
         [](ContentCheckTest&) {
             SaveManager::Instance()->Defaults().HospitalModel.at(0).TotalUpgradeIndexForAllFurniture.at(3) =
                 0;
         },
         "content/defaults/SaveDefaults.json: object \"HospitalModel 0\": "
         "TotalUpgradeIndexForAllFurniture[3] is 0, "
         "a progress percentage would divide by it"},
        {"a hut row naming no hut",
         [](ContentCheckTest&) {
             // The third record belongs to the row with id 10, which is the number the message
             // gives, not the index 2.
             SaveManager::Instance()->Defaults().UIRefugeFurnitureModels.at(2).FurnitureNameForRefuge =
                 "Hut 9";
         },
         "content/ui/Hud.json: object "
         "\"InterfaceManager/UIRefugePanel/canvasGroup/Frame/furnitureMainContainer/"
         "Rows/upgradeFurnitureContainer_02/Bunks\": hut row 10 names the hut \"Hut 9\", which no "
         "hut is"},
        {"an unlock list longer than the labels",
         [](ContentCheckTest& t) {
             auto& lists = const_cast<std::vector<BuildList>&>(t.CampFire().GetUpcomingBuilds());
             // Four entries against three labels is the smallest list that is too long.
             lists.at(0).UpcomingBuildComponents.resize(4);
         },
         "content/ui/Hud.json: object \"InterfaceManager/UICampFirePanel\": field "
         "\"UICampFirePanel.m_upcomingBuildNameTexts\" has 3 labels, the campfire's longest unlock list has "
         "4"},
    };
    for (const Case& c : cases) {
        // The faults change shared records in place, so the start is repeated before each case;
        // otherwise an earlier fault could be reported in place of the new one.
        SetUp();
        c.breakIt(*this);
        try {
            CheckInterfaceContent(Manager());
            // Reached only when nothing was thrown; the loop then still goes on to the remaining
            // cases.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected) << c.name;
        }
    }
}
