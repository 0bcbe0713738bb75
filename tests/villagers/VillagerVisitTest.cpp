// The four visits end to end in the real village: what the sending claims and pays, the timed
// sequence the arrival starts, what the end releases and saves, and a restart in the middle.

#include "tests/villagers/VillagerFixture.h"

#include "engine/anim/BlendShapes.h"
#include "engine/tween/TweenManager.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/tutorial/TutorialHooks.h"

#include <algorithm>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

// One frame, the same length RunUntil steps by. RunUntil looks at its condition once per frame, so
// a measured time can be off by a frame or so; the tolerances are therefore written in ticks, and
// TICK * 3 is 0.05 s.
constexpr double TICK = 1.0 / 60.0;

// The visit tests share one path: Villager() builds the village and one quiet villager, Send()
// starts a visit, chained RunUntil calls time its steps, and ExpectFree() checks what is left.
// Each RunUntil starts its clock where the last one stopped, so an expected time is the gap
// between two steps and not the time since the sending.
class VillagerVisitTest : public testsupport::VillagerFixture {
protected:
    // A quiet villager in the built village, standing at a create point.
    HumanComponent& Villager() {
        // The buildings are raised first, so the places a visit claims are there before a villager
        // is sent to one.
        BuildVillage();
        HumanComponent& human = Must(AddVillagers(1).at(0));
        Quiet(human);
        return human;
    }
    // Sends the villager on the visit of `need`, as a saved flag at start-up does.
    static void Send(HumanComponent& human, HumanNeed need) {
        // Each flag is assigned from a comparison, so the flag of an earlier visit is cleared in
        // the same pass and exactly one can be set.
        HumanModel& m = *human.GetHumanModel();
        m.IsSick = need == HumanNeed::SICK;
        m.IsEat = need == HumanNeed::EAT;
        m.IsSleep = need == HumanNeed::SLEEP;
        m.IsBuyWater = need == HumanNeed::WATER;
        human.SaveData();
        // Runs after the flags are set, since they decide the visit. The claim and the payment are
        // done by the time this returns: the tests read both without stepping the game, so a
        // balance to compare with must be taken before Send().
        human.CreateHuman();
    }
    float Diamonds() const { return ThePlayer().Diamond; }
    // Nothing held, no flag, walking again.
    void ExpectFree(const HumanComponent& human) const {
        EXPECT_FALSE(human.IsBusy());
        EXPECT_EQ(human.GetCurrentBed(), nullptr);
        EXPECT_EQ(human.GetCurrentTableSlot(), nullptr);
        EXPECT_EQ(human.GetCurrentHospitalBedSlot(), nullptr);
        EXPECT_EQ(human.GetCurrentWaterTakeSlot(), nullptr);
        EXPECT_TRUE(human.IsWalkRunning());
        EXPECT_TRUE(Must(human.GetAgent()).IsEnabled());
        // Read back from the villager's own file. The tests do not save between the end of a visit
        // and this check, so the visit's end must have written the cleared flags itself.
        const nlohmann::json saved = HumanFile(human);
        for (const char* flag : {"IsSick", "IsEat", "IsSleep", "IsBuyWater"})
            EXPECT_FALSE(saved[flag].get<bool>()) << flag;
    }
};

TEST_F(VillagerVisitTest, HospitalVisitPaysOnSendingLiesDownAndHealsForHealSpeed) {
    HumanComponent& human = Villager();
    const float before = Diamonds();
    Send(human, HumanNeed::SICK);
    // Kept as a reference to the bed, because the villager's own pointer to it is null once the
    // visit ends and the bed is still checked then.
    HospitalBedSlot& bed = Must(human.GetCurrentHospitalBedSlot());
    EXPECT_EQ(bed.HumanComponent.Get(), &human) << "the bed is claimed when the villager is sent";
    // The bed piece's furniture level picks the healing time.
    Must(bed.MainFurnitureComponent.Get()).GetFurnitureComponentModel().Level = 2;
    // Level 1 pays EarnDiamondFromHumansPerLevel[1] = 2, times 10.
    EXPECT_FLOAT_EQ(Diamonds() - before, 20.0f);
    // RunUntil gives -1 on a timeout, so at least 0 means arrival. The 40 s is a limit for the
    // walk and not an expected time.
    ASSERT_GE(RunUntil([&] { return human.IsGoToHospitalBed(); }, 40.0), 0.0) << "never reached its bed";
    // Arrival and lying down are separate steps: the agent goes off 0.25 s after the bed is
    // reached, and the sleeping state follows 0.15 s later, about 0.4 s in total.
    EXPECT_NEAR(RunUntil([&] { return !human.GetAgent()->IsEnabled(); }, 2.0), 0.25, TICK * 2);
    EXPECT_NEAR(RunUntil([&] { return State(human) == "HospitalSleep"; }, 2.0), 0.15, TICK * 3);
    EXPECT_TRUE(HumanFile(human)["IsSick"].get<bool>());
    // Index 2 is the furniture level set on the bed above, not the hospital's level, which is 1
    // here. Reading the table keeps the test right when the healing times are changed.
    const float heal = Hospital().GetHospitalModel().HealSpeed.at(2);
    EXPECT_NEAR(RunUntil([&] { return !human.GetHumanModel()->IsSick; }, heal + 2.0), heal, TICK * 3);
    // No step is run since the flag fell, so the bed must be released in the same frame as the
    // healing ends.
    EXPECT_TRUE(bed.IsEmpty());
    ExpectFree(human);
}

TEST_F(VillagerVisitTest, BunkVisitLiesDownAfterAQuarterAndSleepsThirtySeconds) {
    HumanComponent& human = Villager();
    const float before = Diamonds();
    Send(human, HumanNeed::SLEEP);
    RefugeBedComponet& bed = Must(human.GetCurrentBed());
    RefugeComponent& hut = Must(bed.RefugeComponent.Get());
    EXPECT_EQ(bed.HumanComponent.Get(), &human);
    // The hut keeps its own list of sleepers beside the bunk's occupant. Both are checked here and
    // again at the end, since clearing one does not show that the other was cleared.
    EXPECT_EQ(hut.GetActiveHumanComponents().size(), 1u);
    EXPECT_FLOAT_EQ(Diamonds(), before) << "a bunk pays nothing";
    // A disabled agent is the sign of lying down, and the villager must already be on the bunk in
    // that frame, which the next line checks to 0.01.
    ASSERT_GE(RunUntil([&] { return !human.GetAgent()->IsEnabled(); }, 40.0), 0.0) << "never lay down";
    EXPECT_LT(glm::distance(human.GetTransform().GetPosition(), bed.GetTransform().GetPosition()), 0.01f);
    const std::string sleep = bed.IsUp ? "UpRanzaSleep" : "DownRanzaSleep";
    EXPECT_NEAR(RunUntil([&] { return State(human) == sleep; }, 3.0), 1.0, TICK * 3);
    // The 30 s count from the start of the sleeping state, not from lying down a second earlier.
    // The limit of 40 s leaves room for a late end to show as a wrong time.
    EXPECT_NEAR(RunUntil([&] { return !human.GetHumanModel()->IsSleep; }, 40.0), 30.0, TICK * 3);
    EXPECT_TRUE(bed.IsEmpty());
    EXPECT_TRUE(hut.GetActiveHumanComponents().empty());
    ExpectFree(human);
}

// Both bunks of a double bunk: the upper one's trigger lies on the ground below it as the lower
// one's does, so a villager sent to either lies down on it whatever way it comes.
TEST_F(VillagerVisitTest, EachBunkOfADoubleBunkIsLainOn) {
    BuildVillage();
    std::vector<HumanComponent*> sleepers = AddVillagers(2);
    for (HumanComponent* human : sleepers) {
        Quiet(*human);
        Send(*human, HumanNeed::SLEEP);
    }
    // The beds are dereferenced from here on, so a villager left without one has to stop the test.
    ASSERT_TRUE(sleepers[0]->GetCurrentBed() && sleepers[1]->GetCurrentBed());
    EXPECT_NE(sleepers[0]->GetCurrentBed()->IsUp, sleepers[1]->GetCurrentBed()->IsUp);
    for (HumanComponent* human : sleepers) {
        RefugeBedComponet& bed = Must(human->GetCurrentBed());
        // The second villager keeps moving while the first is waited for, so its own wait may
        // return 0 at once. That passes, as a failure is -1.
        ASSERT_GE(RunUntil([&] { return !human->GetAgent()->IsEnabled(); }, 40.0), 0.0)
            << (bed.IsUp ? "never lay down in the upper bunk" : "never lay down in the lower bunk");
        EXPECT_LT(glm::distance(human->GetTransform().GetPosition(), bed.GetTransform().GetPosition()),
                  0.01f);
    }
}

TEST_F(VillagerVisitTest, MealTakesSoupAtACookPointThenDrinksAtItsOwnSeat) {
    HumanComponent& human = Villager();
    const float before = Diamonds();
    Send(human, HumanNeed::EAT);
    DiningHallTableSlot& seat = Must(human.GetCurrentTableSlot());
    EXPECT_EQ(seat.HumanComponent.Get(), &human);
    EXPECT_FLOAT_EQ(Diamonds() - before, 20.0f);
    // A meal has two places: the seat is claimed at the sending, but the villager goes to a cook
    // point first and IsTakeSoup() marks its arrival there.
    ASSERT_GE(RunUntil([&] { return human.IsTakeSoup(); }, 40.0), 0.0) << "never reached a cook point";
    DiningHallTakeCookSlot& cook = Must(human.GetCurrentTakeCookSlot());
    const DiningHallModel& model = Hall().GetDiningHallModel();
    EXPECT_NEAR(RunUntil([&] { return State(human) == "GetSoup"; }, 5.0), model.TakeCookTime.at(0), TICK * 3);
    // The point still holds its soup when the GetSoup state begins and is emptied half a second
    // into it.
    EXPECT_NEAR(RunUntil([&] { return !cook.IsCookReady; }, 2.0), 0.5, TICK * 3);
    // The drawn villager carries the bowl to its seat, sits on the stool and drinks.
    engine::Transform& shapes = Must(human.GetTransform().Find("Model"));
    engine::Transform& soup = Must(human.GetTransform().Find("Model/Soup"));
    // The result is not looked at: if the state never comes, the checks of the bowl below fail.
    // The extra step afterwards gives the model a frame to follow the new state.
    RunUntil([&] { return State(human) == "WalkWithSoup"; }, 1.0);
    game->Step(TICK);
    EXPECT_TRUE(soup.GetGameObject().ActiveInHierarchy()) << "no bowl on the way to the seat";
    EXPECT_FLOAT_EQ(shapes.GetLocalPosition().y, 0.0f);
    // The soup comes back CookTime[hall level] after it was taken, while the meal goes on.
    const double takenAt = engine::Time::GetTime();
    // Negative means the soup is not back yet. The watcher writes the time once, so later calls
    // cannot overwrite the first moment the point was ready.
    double readyAfter = -1.0;
    auto watch = [&] {
        if (readyAfter < 0.0 && cook.IsCookReady) readyAfter = engine::Time::GetTime() - takenAt;
    };
    // The comma runs the watcher on each check and then yields the real condition. The soup may
    // come back during any of these waits, so each of them has to carry the watcher or the moment
    // would be noted late.
    ASSERT_GE(RunUntil([&] { return watch(), Must(human.GetAgent()).IsStopped(); }, 40.0), 0.0)
        << "never reached its seat";
    EXPECT_NEAR(RunUntil([&] { return watch(), State(human) == "DrinkSoup"; }, 2.0), 0.5, TICK * 3);
    EXPECT_LT(glm::distance(human.GetTransform().GetPosition(), seat.GetTransform().GetPosition()), 0.01f);
    // Sitting is done by lowering the drawn model under the villager, whose own position stays at
    // the seat. The model's height is 0 before and after the meal.
    EXPECT_LT(shapes.GetLocalPosition().y, -0.1f) << "drinks standing";
    EXPECT_TRUE(soup.GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(RunUntil([&] { return watch(), !human.GetHumanModel()->IsEat; }, 10.0), model.EatTime.at(0),
                TICK * 3);
    // The flag has just fallen, and one more frame lets the model rise and the bowl disappear.
    game->Step(TICK);
    EXPECT_FLOAT_EQ(shapes.GetLocalPosition().y, 0.0f) << "still seated after the meal";
    EXPECT_FALSE(soup.GetGameObject().ActiveInHierarchy()) << "the bowl outlives the meal";
    EXPECT_TRUE(seat.IsEmpty());
    EXPECT_FALSE(Must(human.GetAgent()).IsStopped());
    ExpectFree(human);
    // Returns at once if the soup came back during the meal. If it never does, the time stays at
    // -1 and the next check fails.
    RunUntil([&] { return watch(), readyAfter >= 0.0; }, 10.0);
    // CookTime is indexed by the hall's level, 1 in this village, while the taking and eating
    // times above are read at index 0.
    EXPECT_NEAR(readyAfter, model.CookTime.at(1), TICK * 3);
}

// A level-up of the dining hall starts cooking again at every open cook point, on the new level's
// time; an empty point waits for it.
TEST_F(VillagerVisitTest, ADiningHallLevelUpRefillsItsEmptyCookPointsOnTheNewLevelsTime) {
    BuildVillage();
    DiningHallComponent& hall = Hall();
    std::vector<DiningHallTakeCookSlot*> open;
    // Empty handles and cook points that are not open are passed over, since the refill is
    // expected at open points.
    for (const auto& handle : hall.CookSlots)
        if (DiningHallTakeCookSlot* cook = handle.Get(); cook && cook->IsCookSlotOpen) {
            cook->IsCookReady = false;
            open.push_back(cook);
        }
    // Without this an empty list would pass: all_of is true and any_of is false when there is
    // nothing to look at.
    ASSERT_FALSE(open.empty());
    const auto allReady = [&] {
        return std::all_of(open.begin(), open.end(), [](const auto* cook) { return cook->IsCookReady; });
    };
    // Clearing the flag by hand starts no cooking, so after 5 s the points must still be empty.
    // This shows that the refill below comes from the level-up.
    Run(5.0);
    EXPECT_FALSE(std::any_of(open.begin(), open.end(), [](const auto* cook) { return cook->IsCookReady; }));
    hall.RaiseByDevelopmentKey();
    // Read after the raise, with the level asserted, so that index 2 is the level the hall is
    // really on.
    const DiningHallModel& model = hall.GetDiningHallModel();
    ASSERT_EQ(model.Level, 2);
    // The wait ends when the last open point is ready, so a point that started late would push the
    // time past the tolerance.
    EXPECT_NEAR(RunUntil(allReady, 30.0), model.CookTime.at(2), TICK * 3);
}

// Two villagers coming to one cook point from the same side wait for their soup one behind the
// other, not in one another.
TEST_F(VillagerVisitTest, VillagersWaitingAtOneCookPointStandInLine) {
    BuildVillage();
    std::vector<HumanComponent*> eaters = AddVillagers(2);
    const engine::Vec3 start = eaters[0]->GetTransform().GetPosition();
    for (size_t i = 0; i < eaters.size(); ++i) {
        Quiet(*eaters[i]);
        // The villagers start 0 and 0.05 along x from one spot, so they come from the same side
        // almost together. The position is set again after Send(), so the start holds whatever the
        // sending did to it.
        eaters[i]->GetTransform().SetPosition(start +
                                              engine::Vec3(0.05f * static_cast<float>(i), 0.0f, 0.0f));
        Send(*eaters[i], HumanNeed::EAT);
        eaters[i]->GetTransform().SetPosition(start +
                                              engine::Vec3(0.05f * static_cast<float>(i), 0.0f, 0.0f));
    }
    // At two different points the villagers would stand apart anyway, and the distance below would
    // prove nothing.
    ASSERT_EQ(eaters[0]->GetCurrentTakeCookSlot(), eaters[1]->GetCurrentTakeCookSlot())
        << "not one cook point";
    // Both must be waiting at the same moment. The distance is then taken when the first of them
    // begins to get its soup, while the other is still at the point.
    ASSERT_GE(RunUntil([&] { return eaters[0]->IsTakeSoup() && eaters[1]->IsTakeSoup(); }, 40.0), 0.0);
    ASSERT_GE(RunUntil([&] { return State(*eaters[0]) == "GetSoup" || State(*eaters[1]) == "GetSoup"; }, 5.0),
              0.0);
    engine::Vec3 apart = eaters[0]->GetTransform().GetPosition() - eaters[1]->GetTransform().GetPosition();
    // Height is left out, so the 0.6 is distance on the ground. They started 0.05 apart, so it
    // cannot be left over from the start.
    apart.y = 0.0f;
    EXPECT_GE(glm::length(apart), 0.6f) << "two villagers in one spot at the pot";
}

TEST_F(VillagerVisitTest, TapVisitFreesTheTapOnArrivalAndReturnsTheCanToItsTank) {
    HumanComponent& human = Villager();
    const float before = Diamonds();
    Send(human, HumanNeed::WATER);
    WaterTakeSlot& tap = Must(human.GetCurrentWaterTakeSlot());
    EXPECT_EQ(tap.humanComponent.Get(), &human);
    EXPECT_FLOAT_EQ(Diamonds() - before, 20.0f);
    ASSERT_GE(RunUntil([&] { return !human.GetAgent()->IsEnabled(); }, 60.0), 0.0) << "never reached the tap";
    // Unlike a bed or a seat, the tap is given up while IsBuyWater is still set, so an empty tap
    // does not mean that the visit is over.
    EXPECT_TRUE(tap.IsEmpty()) << "free again as soon as the villager stands on it";
    const engine::Vec3 toPost =
        Must(tap.GetTransform().Find("Post")).GetPosition() - human.GetTransform().GetPosition();
    // The direction is flattened to the ground before it is compared. A dot product above 0.9
    // allows about 26 degrees off the straight line to the post.
    EXPECT_GT(
        glm::dot(human.GetTransform().Forward(), glm::normalize(engine::Vec3(toPost.x, 0.0f, toPost.z))),
        0.9f)
        << "takes the water with its back to the tap";
    engine::GameObject& can = Must(tap.GetWaterModel());
    // Taken before the can is picked up, to compare with where it is put back.
    const engine::Vec3 home = can.GetTransform().GetPosition();
    EXPECT_NEAR(RunUntil([&] { return engine::IsTweening("WaterBlendShape"); }, 1.0), 0.1, TICK * 2);
    const engine::GameObject& stream = Must(tap.GetTransform().Find("Stream")).GetGameObject();
    // The stream is looked at one frame after the tween is seen, so it has had a step in which to
    // appear.
    game->Step(TICK);
    EXPECT_TRUE(stream.ActiveInHierarchy()) << "no water runs while the tap's blend shape plays";
    EXPECT_NEAR(
        RunUntil([&] { return can.GetTransform().GetParent() == &Must(human.GetWaterSlot()).GetTransform(); },
                 1.0),
        0.15, TICK * 2);
    EXPECT_GT(glm::dot(can.GetTransform().GetRotation() * engine::VEC3_UP, engine::VEC3_UP), 0.9f)
        << "the can lies on its side in the hand";
    // The can changes parent twice, from the tank to the hand and back 3 s later. Waiting on the
    // parent times the hand-over itself, and the position check then shows it is back in its old
    // spot.
    EXPECT_NEAR(RunUntil([&] { return can.GetTransform().GetParent() == &Tank().GetTransform(); }, 5.0), 3.0,
                TICK * 2);
    EXPECT_LT(glm::distance(can.GetTransform().GetPosition(), home), 0.01f);
    EXPECT_FALSE(stream.ActiveInHierarchy()) << "the water runs on after the blend shape";
    // The visit goes on for 1.25 s after the can is back. From arrival that makes about 0.1 + 0.15
    // + 3 + 1.25 = 4.5 s.
    EXPECT_NEAR(RunUntil([&] { return !human.GetHumanModel()->IsBuyWater; }, 3.0), 1.25, TICK * 3);
    ExpectFree(human);
}

TEST_F(VillagerVisitTest, TheTapAnimationPlaysOnceAtATime) {
    BuildVillage();
    WaterTakeSlot& tap = Must(Tank().GetWaterTakeSlot());
    // The shape sits on the tank's model and not on the tap, so it is looked up through the tank's
    // children.
    engine::BlendShapes& shape =
        *Must(tap.GetWaterTank()).GetGameObject().GetComponentInChildren<engine::BlendShapes>();
    tap.BlendShape();
    Run(0.1);
    const float weight = shape.GetBlendShapeWeight(0);
    EXPECT_GT(weight, 0.0f);
    EXPECT_LT(weight, 100.0f);
    tap.BlendShape();
    Run(TICK);
    // The weight is already on its way down 0.1 s after the first call, so a frame later it must
    // be lower.
    EXPECT_LT(shape.GetBlendShapeWeight(0), weight) << "a second call within 0.25 s does not start over";
    Run(0.25);
    // By now about 0.37 s have passed since the first call, beyond the animation's 0.25 s.
    EXPECT_FLOAT_EQ(shape.GetBlendShapeWeight(0), 0.0f);
}

TEST_F(VillagerVisitTest, APlaceWhoseOccupantWasDestroyedIsEmpty) {
    HumanComponent& human = Villager();
    Send(human, HumanNeed::SICK);
    HospitalBedSlot& bed = Must(human.GetCurrentHospitalBedSlot());
    EXPECT_FALSE(bed.IsEmpty());
    // The villager is not touched after this. The bed belongs to the hospital and stays, and it
    // must read as empty without a step in between.
    human.GetGameObject().GetScene().Destroy(&human.GetGameObject());
    EXPECT_TRUE(bed.IsEmpty());
}

TEST_F(VillagerVisitTest, ARestartInTheMiddleOfEachVisitFinishesItAndHoldsNothing) {
    struct Case {
        HumanNeed need;
        const char* flag;
    };
    const Case cases[] = {{HumanNeed::SICK, "IsSick"},
                          {HumanNeed::EAT, "IsEat"},
                          {HumanNeed::SLEEP, "IsSleep"},
                          {HumanNeed::WATER, "IsBuyWater"}};
    BuildVillage();
    for (const Case& c : cases) {
        // The first case makes the villager and the later ones take the same one back from the
        // save, so each case also starts from what the one before it left.
        HumanComponent& human = Must(Villagers().empty() ? AddVillagers(1).at(0) : Villagers().at(0));
        Quiet(human);
        Send(human, c.need);
        // Whatever saved the player record last, the flag reaches it now, as a quit would.
        ThePlayer().SaveData();
        // Six seconds in, each visit is wherever it has got to; the restart is not tied to a
        // certain step.
        Run(6.0);
        Restart();
        // The restart builds new objects, so the villager is fetched again and the old reference
        // must not be used. Its need chances are set again too, as Quiet() was called on the old
        // component.
        HumanComponent& back = Must(Villagers().at(0));
        Quiet(back);
        EXPECT_TRUE(back.IsBusy()) << c.flag << " resumes after the restart";
        // The limit covers the walk and the longest visit, the 30 s of sleep, done again from the
        // start if need be.
        ASSERT_GE(RunUntil([&] { return !back.IsBusy(); }, 90.0), 0.0) << c.flag << " never ended";
        ExpectFree(back);
        // The places are asked directly, since a villager that has forgotten its place would pass
        // ExpectFree() while the place still held it.
        for (const auto& bed : Hospital().GetRelatedBedFurnitureList()) EXPECT_TRUE(bed->IsEmpty());
        for (const auto& seat : Hall().GetRelatedTableSlotsList()) EXPECT_TRUE(seat->IsEmpty());
        for (const auto& bunk : Hut().GetAllRefugeBeds()) EXPECT_TRUE(bunk->IsEmpty());
        ThePlayer().SaveData();
    }
}

TEST_F(VillagerVisitTest, AHutUpgradeHidesItsSleepersAndShownAgainTheyWalk) {
    HumanComponent& human = Villager();
    Send(human, HumanNeed::SLEEP);
    RefugeBedComponet& bed = Must(human.GetCurrentBed());
    RefugeComponent& hut = Must(bed.RefugeComponent.Get());
    // The sleeper must be lying down before the upgrade starts, so that the upgrade interrupts a
    // sleep and not a walk.
    ASSERT_GE(RunUntil([&] { return !human.GetAgent()->IsEnabled(); }, 40.0), 0.0);
    SetRemaining(hut, 3.0f);
    EventService::Dispatch(BuyAndUpgradeRefugeEvent(hut.GetId(), false));
    // Checked without a step, so the hiding has to happen while the event is handled.
    EXPECT_FALSE(human.GetGameObject().ActiveSelf()) << "hidden while the countdown runs";
    ASSERT_GE(RunUntil([&] { return hut.GetLevel() == 2; }, 10.0), 0.0);
    Run(0.05);
    EXPECT_TRUE(human.GetGameObject().ActiveSelf());
    EXPECT_TRUE(bed.IsEmpty());
    EXPECT_TRUE(hut.GetActiveHumanComponents().empty());
    ExpectFree(human);
    // Being free is not enough: a walk point within 3 s shows that the villager really sets off
    // again.
    EXPECT_GE(RunUntil([&] { return human.GetTargetWalkPoint() != nullptr; }, 3.0), 0.0);
}

TEST_F(VillagerVisitTest, TheFirstHutPurchasePopsItsDecorationsInOnce) {
    // The village is not built here, so that this purchase is the hut's first and takes it to
    // level 1.
    RefugeComponent& hut = testsupport::ShownAndOpen(Hut());
    std::vector<engine::GameObject*> decorations;
    std::vector<engine::Vec3> scales;
    for (auto* child : hut.GetGameObject().GetTransform().Find("Decorations")->Children()) {
        decorations.push_back(&child->GetGameObject());
        // Read before the purchase, because the pop sets the scales to 0. The two lists share
        // their index.
        scales.push_back(child->GetLocalScale());
    }
    ASSERT_EQ(decorations.size(), 3u);
    SetRemaining(hut, 2.0f);
    EventService::Dispatch(BuyAndUpgradeRefugeEvent(hut.GetId(), false));
    Run(TICK);
    for (engine::GameObject* d : decorations) {
        EXPECT_TRUE(d->ActiveSelf());
        EXPECT_FLOAT_EQ(d->GetTransform().GetLocalScale().x, 0.0f) << "each waits out its delay at 0";
    }
    Run(0.45);
    // After about 0.47 s each decoration must be back at its own scale, delays included.
    for (size_t i = 0; i < decorations.size(); ++i)
        EXPECT_LT(glm::distance(decorations[i]->GetTransform().GetLocalScale(), scales[i]), 1e-4f);
    ASSERT_GE(RunUntil([&] { return hut.GetLevel() == 1; }, 10.0), 0.0);
    // Saving at level 1 makes the purchase after the restart an upgrade, which must not pop. The
    // old decoration pointers end with the restart; the scales are plain values and are used
    // again.
    ThePlayer().SaveData();
    Restart();
    RefugeComponent& again = Hut();
    std::vector<engine::GameObject*> back;
    for (auto* child : again.GetGameObject().GetTransform().Find("Decorations")->Children())
        back.push_back(&child->GetGameObject());
    SetRemaining(again, 2.0f);
    EventService::Dispatch(BuyAndUpgradeRefugeEvent(again.GetId(), false));
    Run(TICK);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_TRUE(back[i]->ActiveInHierarchy());
        // One frame after the event the scales are already full, where the first purchase showed 0
        // at the same moment. The children are matched to the stored scales by their order.
        EXPECT_LT(glm::distance(back[i]->GetTransform().GetLocalScale(), scales[i]), 1e-4f)
            << "no second pop";
    }
}

}  // namespace

namespace {

// The scene's own hidden villager under `building`.
engine::Handle<HumanComponent> TutorialHumanOf(const BuildComponent& building) {
    // The argument takes in inactive objects, without which a hidden villager would not be found.
    std::vector<HumanComponent*> found =
        building.GetGameObject().GetComponentsInChildren<HumanComponent>(true);
    // None or several give an empty handle, which the caller's assertion stops on. A handle is
    // returned because the test asks after the villager once it may be destroyed.
    return found.size() == 1 ? engine::HandleOf(*found[0]) : engine::Handle<HumanComponent>();
}

TEST_F(VillagerVisitTest, TutorialVillagersTakeTheirVisitAndTheDiningHallsLeavesAfter25Seconds) {
    BuildVillage();
    const engine::Handle<HumanComponent> diner = TutorialHumanOf(Hall());
    const engine::Handle<HumanComponent> patient = TutorialHumanOf(Hospital());
    const engine::Handle<HumanComponent> drinker = TutorialHumanOf(Tank());
    ASSERT_TRUE(diner && patient && drinker);
    EXPECT_FALSE(diner->GetGameObject().ActiveSelf()) << "hidden until its step";
    const float before = Diamonds();
    // Through the hook the tutorial's steps call.
    ASSERT_TRUE(Tutorial().tutorialHumanWalk);
    Tutorial().tutorialHumanWalk(Hall());
    Tutorial().tutorialHumanWalk(Hospital());
    Tutorial().tutorialHumanWalk(Tank());
    EXPECT_TRUE(ThePlayer().DiningHallTutorial && ThePlayer().HospitalTutorial &&
                ThePlayer().WaterTankTutorial);
    EXPECT_TRUE(File("player_data")["WaterTankTutorial"].get<bool>());
    // Each is sent on its visit at once: three payments of 20 at level 1.
    EXPECT_FLOAT_EQ(Diamonds() - before, 60.0f);
    EXPECT_NE(diner->GetCurrentTableSlot(), nullptr);
    EXPECT_NE(patient->GetCurrentHospitalBedSlot(), nullptr);
    EXPECT_NE(drinker->GetCurrentWaterTakeSlot(), nullptr);
    // The player's list stays empty although three villagers are walking, so code that goes
    // through the game manager does not reach them.
    EXPECT_TRUE(Villagers().empty()) << "tutorial villagers are not the game manager's";
    // Records of their own, whose files no villager of the player's shares.
    EXPECT_EQ(diner->GetHumanModel()->ID, 9001);
    EXPECT_EQ(patient->GetHumanModel()->ID, 9002);
    EXPECT_EQ(drinker->GetHumanModel()->ID, 9003);
    // The two runs bracket the 25 s, with the diner there at 24.9 and gone at 25.1. The handle
    // turns false when its villager is destroyed, so it can be asked either way.
    Run(24.9);
    EXPECT_TRUE(diner);
    Run(0.2);
    EXPECT_FALSE(diner) << "gone 25 s after its step, wherever it is";
    EXPECT_TRUE(patient && drinker);
}

}  // namespace
