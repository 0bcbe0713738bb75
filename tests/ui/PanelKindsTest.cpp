// The check of the building panels' kind table against the building kinds: the shipped tables
// pass, and a missing, doubled or stray row stops it with one line.

#include "game/buildings/BuildingKinds.h"
#include "game/ui/PanelKinds.h"
#include "tests/support/KindTableCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

using testsupport::RowOf;

// Fixes the building side to the shipped kinds, so that a test varies only the panel rows. Its
// plain signature lets its address be handed to both helpers, CheckLine and ExpectEachNamed.
void Check(std::span<const PanelKind> panels) {
    CheckPanelKinds(AllBuildingKinds(), panels);
}

TEST(PanelKindsTest, TheShippedTablesPassTheirCheck) {
    EXPECT_EQ(testsupport::CheckLine(&Check, AllPanelKinds()), "");
}

TEST(PanelKindsTest, AMissingDoubledOrStrayRowIsNamedOnOneLine) {
    using Case = testsupport::BrokenRows<PanelKind>;
    const Case cases[] = {
        {"panel kind of HospitalComponent: missing",
         [](auto& panels) {
             std::erase_if(panels, [](const auto& p) { return p.type == EBuildType::HOSPITAL; });
         }},
        {"panel kind of RefugeComponent: more than one",
         [](auto& panels) { panels.push_back(RowOf(panels, EBuildType::REFUGE)); }},
        {"panel kind of CampFireComponent: a row, and no site",
         [](auto& panels) {
             // Copies a valid row and then changes only its kind, so the kind is the one thing
             // wrong with it. The hut's own row stays as it was and is not doubled.
             panels.push_back(RowOf(panels, EBuildType::REFUGE));
             panels.back().type = EBuildType::CAMP_FIRE;
         }},
        {"panel kind UIHospitalPanel: no building kind",
         [](auto& panels) {
             panels.push_back(RowOf(panels, EBuildType::HOSPITAL));
             // NONE belongs to no building, so the line can't name a component and names the row
             // by its panel, UIHospitalPanel.
             panels.back().type = EBuildType::NONE;
         }},
    };
    testsupport::ExpectEachNamed(AllPanelKinds(), &Check, cases);
}

}  // namespace
