// Villagers coming from the player record, walking between open walk points, idling at the one
// reached, and the need rolls and guards.

#include "tests/villagers/VillagerFixture.h"

#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "game/core/GameSettings.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <fstream>

using namespace TRUV;
using testsupport::Must;

namespace {

// Steps a running village through time and checks what its villagers do: where they walk, what
// their animator flags say, which places they claim and what lands in their save files. The
// village tests mostly share one path: BuildVillage, AddVillagers, then Quiet, which takes the
// need chances to 0 so that no random roll interrupts a measurement, then Run or RunUntil.
// RunUntil's result is read as seconds since the call, so each measured wait starts where the
// previous one ended. NeedCases ties each need to its delay, chance, flag and claimed place, and
// the last two tests both loop over it.
class VillagerWalkTest : public testsupport::VillagerFixture {};

TEST(VillagerNeedRoll, ChanceFiresBelowItsPercent) {
    struct Case {
        float chance;
        int roll;
        bool fires;
    };
    // A need fires when the roll is strictly below the chance: at 30 the rolls 0 to 29 fire and 30
    // does not. A chance of 0 therefore stays silent even on roll 0, and 150 acts like 100. The
    // 29.5 rows catch a chance cut to an integer: 29 is below 29.5 but not below 29.
    const Case cases[] = {{30, 0, true},   {30, 29, true},    {30, 30, false},   {30, 99, false},
                          {0, 0, false},   {0, 99, false},    {100, 0, true},    {100, 99, true},
                          {150, 99, true}, {29.5f, 29, true}, {29.5f, 30, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HumanComponent::NeedFires(c.chance, c.roll), c.fires) << c.chance << " on " << c.roll;
}

TEST_F(VillagerWalkTest, VillagersOfTheRecordSpawnAtStartAndWalk) {
    BuildVillage();
    AddVillagers(3);
    // What AddVillagers returned is ignored: the villagers checked below are fetched anew after
    // the restart, so they must have been spawned from the saved record.
    Restart();
    const std::vector<HumanComponent*> villagers = Villagers();
    ASSERT_EQ(villagers.size(), 3u);
    std::vector<engine::Vec3> start;
    for (HumanComponent* h : villagers) {
        Quiet(*h);
        start.push_back(h->GetTransform().GetPosition());
    }
    // One second of waiting before the trip, plus a margin of 0.2.
    Run(1.2);
    for (HumanComponent* h : villagers) {
        EXPECT_NE(h->GetTargetWalkPoint(), nullptr) << "a trip starts one second after the start";
        EXPECT_TRUE(h->GetAnimator()->GetBool("isWalk"));
    }
    Run(3.0);
    for (size_t i = 0; i < villagers.size(); ++i)
        EXPECT_GT(glm::distance(villagers[i]->GetTransform().GetPosition(), start[i]), 1.0f)
            << "villager " << i;
}

TEST_F(VillagerWalkTest, EachVillagerSavesUnderItsRecordsId) {
    BuildVillage();
    const std::vector<HumanComponent*> made = AddVillagers(2);
    ASSERT_EQ(made.size(), 2u);
    made[1]->GetHumanModel()->IsSleep = true;
    // Only the second villager is changed and saved. If the file name came from the template's id,
    // both would share one file and the two flags below could not differ.
    made[1]->SaveData();
    EXPECT_TRUE(File("human_data1")["IsSleep"].get<bool>());
    EXPECT_FALSE(File("human_data0")["IsSleep"].get<bool>()) << "both come from one template with one m_id";
}

TEST_F(VillagerWalkTest, IsWalkStaysTrueWhileRemainingEqualsStopping) {
    BuildVillage();
    HumanComponent& human = Must(AddVillagers(1).at(0));
    Quiet(human);
    engine::NavAgent& agent = Must(human.GetAgent());
    // Standing still with no path: the remaining distance is 0.
    agent.ResetPath();
    agent.SetStoppingDistance(0.0f);
    // Both runs together last 0.1 seconds, well short of the one second after which a trip would
    // give the agent a path again.
    Run(0.05);
    EXPECT_TRUE(human.GetAnimator()->GetBool("isWalk")) << "0 is not below 0";
    agent.SetStoppingDistance(0.3f);
    Run(0.05);
    // The flag drops only when the remaining distance is strictly below the stopping distance: 0
    // is below 0.3, so the villager now counts as arrived.
    EXPECT_FALSE(human.GetAnimator()->GetBool("isWalk"));
}

TEST_F(VillagerWalkTest, ASeatingPointIdlesEightSecondsThenTwoBeforeTheNextTrip) {
    BuildVillage();
    HumanComponent& human = Must(AddVillagers(1).at(0));
    Quiet(human);
    // Only the seating point is open.
    HumanRandomWalkPointComponent* seating = nullptr;
    for (auto& p : Level().GetHumanRandomWalkPointComponents()) {
        // Assigned to each point, so this closes the others as well as opening the seating one,
        // and the random choice has a single candidate.
        p->IsOpen = p->GetWalkPointType() == EWalkPointType::CALISMA_MASASINA_OTURMA;
        if (p->IsOpen) seating = p.Get();
    }
    ASSERT_NE(seating, nullptr);
    const double reached = RunUntil([&] { return human.IsReceiveTargetWalkPoint(); }, 40.0);
    ASSERT_GE(reached, 0.0) << "the villager never reached the seating point";
    EXPECT_TRUE(human.GetAnimator()->GetBool("isSittingTable"));
    EXPECT_LT(glm::distance(human.GetTransform().GetPosition(), seating->GetTransform().GetPosition()), 0.01f)
        << "it snaps onto the point";
    // Timed from the arrival, because the previous RunUntil stopped on the step the point was
    // reached.
    const double sat = RunUntil([&] { return !human.GetAnimator()->GetBool("isSittingTable"); }, 20.0);
    EXPECT_NEAR(sat, 8.0, 0.05);
    EXPECT_FALSE(human.IsReceiveTargetWalkPoint());
    // The target has to be cleared by now, or the wait below would end at once with 0 seconds.
    EXPECT_EQ(human.GetTargetWalkPoint(), nullptr);
    // Two seconds, then Walk, whose trip starts one second later.
    const double next = RunUntil([&] { return human.GetTargetWalkPoint() != nullptr; }, 10.0);
    EXPECT_NEAR(next, 3.0, 0.05);
}

TEST_F(VillagerWalkTest, NeedGuardsFollowTheBuildingsState) {
    BuildVillage();
    HumanComponent& human = Must(AddVillagers(1).at(0));
    Quiet(human);
    Run(0.05);
    // The village is built: every need waits.
    for (HumanNeed need : {HumanNeed::SICK, HumanNeed::EAT, HumanNeed::SLEEP, HumanNeed::WATER})
        EXPECT_TRUE(human.IsNeedRunning(need)) << static_cast<int>(need);

    struct Case {
        const char* what;
        // Runs only after the case's restart, so the edit reaches the level and player record then
        // in use and not those of the first village.
        std::function<void()> breakIt;
        HumanNeed need;
    };
    const Case cases[] = {
        {"hospital not open in the player record", [&] { ThePlayer().IsHospitalOpen = false; },
         HumanNeed::SICK},
        {"hospital locked", [&] { Hospital().IsOpen = false; }, HumanNeed::SICK},
        {"dining hall not open in the player record", [&] { ThePlayer().IsDiningHallOpen = false; },
         HumanNeed::EAT},
        {"no ready cook point",
         [&] {
             for (auto& c : Hall().CookSlots) c->IsCookReady = false;
         },
         HumanNeed::EAT},
        {"no open cook point",
         [&] {
             for (auto& c : Hall().CookSlots) c->IsCookSlotOpen = false;
         },
         HumanNeed::EAT},
        {"water tank locked", [&] { Tank().IsOpen = false; }, HumanNeed::WATER},
    };
    for (const Case& c : cases) {
        Restart();
        // The state is broken before the villager exists, so its need guards meet it from their
        // first step.
        c.breakIt();
        HumanComponent& h = Must(AddVillagers(1).at(0));
        Quiet(h);
        Run(0.05);
        EXPECT_FALSE(h.IsNeedRunning(c.need)) << c.what;
        // The control for the line above: sleep still running shows that the villager is rolling
        // needs at all, and that only the guarded one stopped.
        EXPECT_TRUE(h.IsNeedRunning(HumanNeed::SLEEP)) << c.what << ": sleep has no guard";
    }
}

// One row per need: its delay, its chance field, its flag and the place its search claims.
struct NeedCase {
    HumanNeed need;
    const char* name;
    // A pointer to the settings field, so the expected wait follows the configured delay and not a
    // number repeated here.
    float GameSettings::*delay;
    const char* chanceKey;
    bool HumanModel::*flag;
    const char* flagKey;
    // The getters return different slot types; const void* lets one column hold them all, as the
    // result is only compared with null.
    std::function<const void*(const HumanComponent&)> claimed;
};

std::vector<NeedCase> NeedCases() {
    return {
        {HumanNeed::SICK, "sickness", &GameSettings::GetSickDelay, "m_sickPercentage", &HumanModel::IsSick,
         "IsSick", [](const HumanComponent& h) -> const void* { return h.GetCurrentHospitalBedSlot(); }},
        {HumanNeed::EAT, "hunger", &GameSettings::GetHungryDelay, "m_eatPercentage", &HumanModel::IsEat,
         "IsEat", [](const HumanComponent& h) -> const void* { return h.GetCurrentTableSlot(); }},
        {HumanNeed::SLEEP, "sleep", &GameSettings::GetSleepDelay, "m_sleepPercentage", &HumanModel::IsSleep,
         "IsSleep", [](const HumanComponent& h) -> const void* { return h.GetCurrentBed(); }},
        {HumanNeed::WATER, "thirst", &GameSettings::GetWaterDelay, "m_waterPercentage",
         &HumanModel::IsBuyWater, "IsBuyWater",
         [](const HumanComponent& h) -> const void* { return h.GetCurrentWaterTakeSlot(); }},
    };
}

// Each need at chance 100, the others at 0: it fires on its own delay, by its own chance, sets only
// its own flag and claims its own kind of place.
TEST_F(VillagerWalkTest, EachNeedFiresAfterItsOwnDelayOnItsOwnChance) {
    for (const NeedCase& c : NeedCases()) {
        // A fresh village each: the last case's villager would hold its place.
        SetUp();
        BuildVillage();
        const GameSettings& settings = Must(Must(GameManager::Registered()).GetGameSettings());
        HumanComponent& human = Must(AddVillagers(1).at(0));
        Quiet(human);
        // Must follow Quiet, which would put this chance back to 0.
        human.SetNeedChance(c.need, 100.0f);
        const double delay = settings.*c.delay;
        // Five seconds of slack keep a late need measurable, and one that does not fire at all
        // fails the comparison with the delay.
        const double fired = RunUntil([&] { return human.GetHumanModel().get()->*c.flag; }, delay + 5.0);
        EXPECT_NEAR(fired, delay, 0.1) << c.name;
        EXPECT_NE(c.claimed(human), nullptr) << c.name << ": its search claimed no place";
        const nlohmann::json saved = HumanFile(human);
        // Compares all four saved flags with the need that fired: for sickness, IsSick must be
        // true and the other three false, which shows a need writing to another's flag.
        for (const NeedCase& other : NeedCases())
            EXPECT_EQ(saved[other.flagKey].get<bool>(), other.need == c.need)
                << c.name << ": " << other.flagKey;
        if (c.need == HumanNeed::WATER) {
            // For water the exact slot is known, so the claim is compared with the tank's own and
            // not merely with null.
            EXPECT_EQ(human.GetCurrentWaterTakeSlot(), Tank().GetWaterTakeSlot());
        }
    }
}

// Each villager template's chances reach the need they are named for.
TEST_F(VillagerWalkTest, EachTemplatesChancesReachTheirNeeds) {
    const GameSettings& settings = Must(Must(GameManager::Registered()).GetGameSettings());
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(settings.AllHumanComponents.empty());
    for (const engine::TemplateRef& tmpl : settings.AllHumanComponents) {
        // The template is read a second time as plain JSON, so the expected chances do not come
        // from the loader under test.
        std::ifstream in(engine::ContentFile(tmpl.Path()));
        const nlohmann::json file = nlohmann::json::parse(in);
        // Points into the parsed file above, which has to outlive it.
        const nlohmann::json* fields = nullptr;
        for (const nlohmann::json& component : file["components"])
            if (component["type"] == "HumanComponent") fields = &component;
        ASSERT_NE(fields, nullptr) << tmpl.Path();
        engine::GameObject& made = Must(engine::Instantiate(tmpl));
        const HumanComponent& human = Must(made.GetComponent<HumanComponent>());
        for (const NeedCase& c : NeedCases())
            EXPECT_FLOAT_EQ(human.GetNeedChance(c.need), (*fields)[c.chanceKey].get<float>())
                << tmpl.Path() << ": " << c.name;
        // Removes the instance before the next template is made, so they do not pile up in the
        // scene.
        made.GetScene().Destroy(&made);
    }
}

}  // namespace
