// The check of the building panels' kind table against the building kinds: the shipped tables
// pass, and a missing, doubled or stray row stops it with one line.

#include "game/buildings/BuildingKinds.h"
#include "game/ui/PanelKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

std::string CheckLine(const std::vector<PanelKind>& panels) {
    try {
        CheckPanelKinds(AllBuildingKinds(), panels);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(PanelKindsTest, TheShippedTablesPassTheirCheck) {
    EXPECT_EQ(CheckLine({AllPanelKinds().begin(), AllPanelKinds().end()}), "");
}

TEST(PanelKindsTest, AMissingDoubledOrStrayRowIsNamedOnOneLine) {
    const auto rowOf = [](std::vector<PanelKind>& panels, EBuildType type) -> PanelKind& {
        return *std::find_if(panels.begin(), panels.end(),
                             [&](const PanelKind& p) { return p.type == type; });
    };
    struct Case {
        const char* line;
        std::function<void(std::vector<PanelKind>&)> breakRow;
    };
    const Case cases[] = {
        {"panel kind of HospitalComponent: missing",
         [](auto& panels) {
             std::erase_if(panels, [](const auto& p) { return p.type == EBuildType::HOSPITAL; });
         }},
        {"panel kind of RefugeComponent: more than one",
         [&](auto& panels) { panels.push_back(rowOf(panels, EBuildType::REFUGE)); }},
        {"panel kind of CampFireComponent: a row, and no site",
         [&](auto& panels) {
             panels.push_back(rowOf(panels, EBuildType::REFUGE));
             panels.back().type = EBuildType::CAMP_FIRE;
         }},
        {"panel kind UIHospitalPanel: no building kind",
         [&](auto& panels) {
             panels.push_back(rowOf(panels, EBuildType::HOSPITAL));
             panels.back().type = EBuildType::NONE;
         }},
    };
    for (const Case& c : cases) {
        std::vector<PanelKind> panels(AllPanelKinds().begin(), AllPanelKinds().end());
        c.breakRow(panels);
        EXPECT_EQ(CheckLine(panels), c.line);
    }
}

}  // namespace
