// Furniture pieces on the shipped village: upgrades of a row reach every matching piece once, the
// opening passes of the level-ups and the start, and the walls that hide the roof, each its own
// building's.

#include "MainSceneFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/BuildWallComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/world/HumanRandomWalkPointComponent.h"
#include "game/world/PlayerComponent.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

using Type = EFurnitureSpecificType;

// Reaches the dining hall's pieces by variant and list position, and reads their state from the
// piece, its save file and the level's walk points. Several tests use fixed positions, so the
// order of a variant's list matters to them.
class FurnitureTest : public testsupport::MainSceneFixture {
protected:
    DiningHallComponent& DiningHall() const {
        return testsupport::ShownAndOpen(testsupport::FirstOf(Level().GetAllDiningComponents()));
    }
    // Keeps the list order, hidden pieces included; a variant that does not exist throws from
    // at().
    static std::vector<FurnitureComponent*> Pieces(const BuildComponent& building, size_t variant) {
        std::vector<FurnitureComponent*> out;
        for (const auto& piece : Must(building.MeshComponents.at(variant).Get()).GetAllFurnitureComponents())
            out.push_back(&Must(piece.Get()));
        return out;
    }
    // Looks at the piece's own flag, so a piece can count as shown although its variant is hidden.
    static bool Shown(const FurnitureComponent& piece) { return piece.GetGameObject().ActiveSelf(); }
    // The unlock levels of the shown pieces of one variant, in list order.
    static std::vector<int> ShownLevels(const BuildComponent& building, size_t variant) {
        std::vector<int> out;
        for (const FurnitureComponent* piece : Pieces(building, variant))
            if (Shown(*piece)) out.push_back(piece->GetUpcomingLevel());
        return out;
    }
    // Compares addresses and counts matches instead of stopping at the first, so a point listed
    // twice is told from one listed once.
    int TimesListed(const HumanRandomWalkPointComponent* point) const {
        const auto& points = Level().GetHumanRandomWalkPointComponents();
        return static_cast<int>(
            std::count_if(points.begin(), points.end(), [&](const auto& p) { return p.Get() == point; }));
    }
    // Buys until the level is reached, so the target must be one the building can get to, or the
    // loop would not end. At or above the target it buys nothing and just lets 0.05 s pass.
    void RaiseTo(BuildComponent& building, int level) {
        while (building.GetLevel() < level) building.BuyAndUpgradeRefuge();
        Run(0.05);
    }
    std::string PieceFile(const FurnitureComponent& piece) const {
        return "furniture_component_data" + std::to_string(piece.GetID());
    }
};

}  // namespace

TEST_F(FurnitureTest, AnUpgradeRaisesPunchesAndSavesEveryMatchingPieceOnce) {
    DiningHallComponent& hall = DiningHall();
    // Split by both type and unlock level: a table of another level and another piece of level 2
    // belong to `others`, which must stay untouched.
    std::vector<FurnitureComponent*> tables, others;
    for (size_t variant : {0u, 1u})
        for (FurnitureComponent* piece : Pieces(hall, variant))
            (piece->GetFurnitureType() == Type::YEMEKHANE_MASA && piece->GetUpcomingLevel() == 2 ? tables
                                                                                                 : others)
                .push_back(piece);
    ASSERT_EQ(tables.size(), 2u) << "one table of unlock level 2 in each variant";

    // The second argument is the row's unlock level, not the level to reach: pieces of unlock
    // level 2 go from 0 to 1 here and to 2 at the second event.
    EventService::Dispatch(UpgradeFurnitureItemEvent(Type::YEMEKHANE_MASA, 2));
    for (FurnitureComponent* table : tables) {
        EXPECT_EQ(table->GetFurnitureComponentModel().Level, 1);
        EXPECT_TRUE(engine::IsTweening(table->PunchId())) << "shown or not, it punches";
        // The file is read straight after the event, with no time run in between, so the save has
        // to happen while the event is handled.
        EXPECT_EQ(File(PieceFile(*table))["Level"], 1);
        EXPECT_TRUE(File(PieceFile(*table))["IsChaged"].get<bool>());
    }
    for (FurnitureComponent* other : others) {
        EXPECT_EQ(other->GetFurnitureComponentModel().Level, 0) << other->GetID();
        EXPECT_TRUE(File(PieceFile(*other)).is_null()) << "an untouched default is never written";
    }

    // A second step inside the first punch: the level rises, the punch is not restarted.
    Run(0.1);
    // Sent 0.1 s into the first punch. The level must still rise, so the running punch may hold
    // back the animation but not the upgrade.
    EventService::Dispatch(UpgradeFurnitureItemEvent(Type::YEMEKHANE_MASA, 2));
    EXPECT_EQ(tables[0]->GetFurnitureComponentModel().Level, 2);
    // Brings the time since the first event to 0.1 + 0.17 = 0.27 s, just past one punch of 0.25 s.
    // A punch restarted by the second event would run until 0.35 s and still be tweening here.
    Run(0.17);
    EXPECT_FALSE(engine::IsTweening(tables[0]->PunchId())) << "one punch of 0.25 s from the first event";

    Stop();
    Start();
    // The fourth piece of the first variant is its table of unlock level 2. It is found by
    // position because the pieces are looked up anew after the restart.
    EXPECT_EQ(Pieces(DiningHall(), 0)[3]->GetFurnitureComponentModel().Level, 2)
        << "the saved level comes back";
}

TEST_F(FurnitureTest, EachLevelUpShowsThePiecesDueAndTheSecondVariantTakesOverAtFour) {
    DiningHallComponent& hall = DiningHall();
    EXPECT_TRUE(ShownLevels(hall, 0).empty());
    RaiseTo(hall, 2);
    // List order, not sorted: the pieces due at level 2 are those of unlock level 1 and 2, and the
    // third in the list is the one of level 1.
    EXPECT_EQ(ShownLevels(hall, 0), (std::vector<int>{2, 2, 1, 2}));
    // Position 2 is that piece of unlock level 1. Its walk point is followed through the next
    // rise, where the piece is shown a second time.
    const HumanRandomWalkPointComponent* tablePoint = Pieces(hall, 0)[2]->GetOpenWalkPoint();
    ASSERT_NE(tablePoint, nullptr);
    EXPECT_TRUE(tablePoint->GetGameObject().ActiveSelf());

    RaiseTo(hall, 3);
    EXPECT_EQ(ShownLevels(hall, 0), (std::vector<int>{2, 2, 1, 2, 3}));
    EXPECT_EQ(TimesListed(tablePoint), 1) << "a piece shown again lists its walk point once";

    RaiseTo(hall, 4);
    // The same places in the second variant, so position 2 is the counterpart of the piece whose
    // walk point was checked above.
    const std::vector<FurnitureComponent*> second = Pieces(hall, 1);
    EXPECT_EQ(ShownLevels(hall, 1), (std::vector<int>{2, 2, 1, 2, 3, 4}));
    const HumanRandomWalkPointComponent* copyPoint = second[2]->GetOpenWalkPoint();
    ASSERT_NE(copyPoint, nullptr);
    EXPECT_EQ(TimesListed(copyPoint), 0) << "the earlier pieces' copies come without walk points";
    EXPECT_FALSE(copyPoint->GetGameObject().ActiveSelf());
    for (const FurnitureComponent* piece : second) {
        // The piece of unlock level 4 is left out, as this check is about the earlier pieces that
        // the new variant opens on taking over.
        if (piece->GetUpcomingLevel() < 4) {
            EXPECT_TRUE(File(PieceFile(*piece))["IsOpen"].get<bool>()) << piece->GetID();
        }
    }

    Stop();
    Start();
    EXPECT_EQ(ShownLevels(DiningHall(), 1), (std::vector<int>{2, 2, 1, 2, 3, 4}))
        << "a start shows them again";
    // After a start at level 4 the first variant's pieces stay hidden, so the two sets do not
    // stand in the hall together.
    EXPECT_TRUE(ShownLevels(DiningHall(), 0).empty());
    EXPECT_EQ(TimesListed(copyPoint), 0);
}

TEST_F(FurnitureTest, TheRoofHidesWhileTheCharacterIsInsideAndTheNameShowsForHalfASecond) {
    DiningHallComponent& hall = DiningHall();
    // Level 1 is enough for the roof and the sign, and it keeps the first variant, whose roof is
    // looked at below.
    RaiseTo(hall, 1);
    engine::GameObject& roof = Must(Must(hall.MeshComponents[0].Get()).GetRoofPieces().at(0).Get());
    engine::UiGroup& sign = Must(hall.GetBuildNameCanvasGroup());
    PlayerComponent& character = Must(Must(GameManager::Registered()).GetPlayerComponent());
    // Remembered so that the character can be put back where it stood, which is what ends the stay
    // inside.
    const engine::Vec3 home = character.GetTransform().GetPosition();
    EXPECT_TRUE(roof.ActiveSelf());
    EXPECT_EQ(sign.GetAlpha(), 0.0f);

    // In front of the door, where the panel opens.
    character.GetTransform().SetPosition(hall.GetTransform().GetPosition() + engine::Vec3(0, 0, -1.2f));
    Run(0.1);
    EXPECT_FALSE(roof.ActiveSelf());
    EXPECT_EQ(sign.GetAlpha(), 1.0f);
    EXPECT_EQ(Must(sign.GetGameObject().GetComponentInChildren<engine::Label>()).GetText(), hall.BuildName);
    // Together with the 0.1 s above this makes 0.6 s since the character was moved, past the half
    // second the name is shown. The roof is checked again at the same moment because it follows
    // the character and not that timer.
    Run(0.5);
    EXPECT_EQ(sign.GetAlpha(), 0.0f) << "the name shows for half a second";
    EXPECT_FALSE(roof.ActiveSelf()) << "the roof stays off while the character is inside";

    character.GetTransform().SetPosition(home);
    Run(0.1);
    EXPECT_TRUE(roof.ActiveSelf());
}

// Every wall of the village, of whatever kind, acts on the building it stands in.
TEST_F(FurnitureTest, EveryWallHidesAndShowsTheRoofOfItsOwnBuilding) {
    const std::vector<BuildWallComponent*> walls =
        Level().GetGameObject().GetComponentsInChildren<BuildWallComponent>(true);
    // Pins the number of walls in the shipped village, so the loops below cannot pass on an empty
    // or shortened list. Adding or removing a wall means changing it.
    ASSERT_EQ(walls.size(), 13u);
    for (BuildWallComponent* wall : walls)
        Must(wall->GetGameObject().GetComponentInParent<BuildComponent>()).GetGameObject().SetActive(true);
    // A moment of play after switching the buildings on, before their walls are used.
    Run(0.05);
    for (BuildWallComponent* wall : walls) {
        const BuildComponent& building = Must(wall->GetGameObject().GetComponentInParent<BuildComponent>());
        SCOPED_TRACE(building.GetGameObject().GetName());
        // Found through the wall's own parent building, so a wall acting on another building's
        // roof would fail here under that building's name.
        engine::GameObject& roof = Must(Must(building.MeshComponents[0].Get()).GetRoofPieces().at(0).Get());
        // CloseRoof() puts the roof on and OpenRoof() takes it off. The first call sets a known
        // state, and the two after it prove a change in each direction and leave the roof on for
        // the next wall of the same building.
        wall->CloseRoof();
        EXPECT_TRUE(roof.ActiveSelf());
        wall->OpenRoof();
        EXPECT_FALSE(roof.ActiveSelf());
        wall->CloseRoof();
        EXPECT_TRUE(roof.ActiveSelf());
    }
}
