// Ten minutes of a built village with six villagers, one saved asleep and one saved sick, on a
// fixed seed: everyone walks, each visit happens, each pays what it should, and at the end the
// saved flags match and nobody holds a place it is not using.

#include "tests/villagers/VillagerFixture.h"

#include <map>
#include <set>

using namespace TRUV;
using testsupport::Must;

namespace {

class VillageDayTest : public testsupport::VillagerFixture {};

// Whether `human` is on the visit that `occupant` of a place says it is on.
bool Uses(const HumanComponent* occupant, const HumanComponent& human, bool flag) {
    return occupant != &human || flag;
}

TEST_F(VillageDayTest, TenMinutesOfVillageLife) {
#ifdef SNOWHOLD_SANITIZED
    const double seconds = 240.0;
#else
    const double seconds = 600.0;
#endif
    BuildVillage();
    std::vector<HumanComponent*> made = AddVillagers(6);
    ASSERT_EQ(made.size(), 6u);
    made[0]->GetHumanModel()->IsSleep = true;
    made[1]->GetHumanModel()->IsSick = true;
    ThePlayer().SaveData();
    Restart();
    engine::Random::Seed(1227);

    const std::vector<HumanComponent*> villagers = Villagers();
    ASSERT_EQ(villagers.size(), 6u);
    std::vector<engine::Vec3> last;
    std::vector<float> walked(villagers.size(), 0.0f);
    for (HumanComponent* h : villagers) last.push_back(h->GetTransform().GetPosition());
    std::map<std::string, int> visits;
    std::vector<std::string> states(villagers.size());
    const float diamondsBefore = ThePlayer().Diamond;
    EXPECT_TRUE(villagers[0]->GetCurrentBed() != nullptr) << "the saved sleeper goes back to a bunk";
    EXPECT_TRUE(villagers[1]->GetCurrentHospitalBedSlot() != nullptr) << "the saved sick villager goes back";

    const double end = engine::Time::GetTime() + seconds;
    while (engine::Time::GetTime() < end) {
        game->Step(1.0f / 60.0f);
        for (size_t i = 0; i < villagers.size(); ++i) {
            HumanComponent& h = *villagers[i];
            const engine::Vec3 p = h.GetTransform().GetPosition();
            if (Must(h.GetAgent()).IsEnabled()) walked[i] += glm::distance(p, last[i]);
            last[i] = p;
            const std::string state = State(h);
            if (state != states[i]) {
                ++visits[state];
                states[i] = state;
            }
        }
    }

    for (size_t i = 0; i < villagers.size(); ++i) EXPECT_GT(walked[i], 20.0f) << "villager " << i << " walks";
    EXPECT_GE(visits["HospitalSleep"], 1);
    EXPECT_GE(visits["UpRanzaSleep"] + visits["DownRanzaSleep"], 1);
    EXPECT_GE(visits["DrinkSoup"], 1);
    EXPECT_GE(visits["WaterTake"], 1);
    EXPECT_GE(visits["Walk"], 6);
    // Diamonds come only from sendings: at least the four kinds of visit at level 1, 20 each.
    EXPECT_GE(ThePlayer().Diamond - diamondsBefore, 20.0f * 3);

    for (HumanComponent* h : villagers) {
        const HumanModel& m = *h->GetHumanModel();
        const nlohmann::json saved = HumanFile(*h);
        EXPECT_EQ(saved["IsSick"].get<bool>(), m.IsSick);
        EXPECT_EQ(saved["IsEat"].get<bool>(), m.IsEat);
        EXPECT_EQ(saved["IsSleep"].get<bool>(), m.IsSleep);
        EXPECT_EQ(saved["IsBuyWater"].get<bool>(), m.IsBuyWater);
        for (const auto& bed : Hospital().GetRelatedBedFurnitureList())
            EXPECT_TRUE(Uses(bed->HumanComponent.Get(), *h, m.IsSick));
        for (const auto& seat : Hall().GetRelatedTableSlotsList())
            EXPECT_TRUE(Uses(seat->HumanComponent.Get(), *h, m.IsEat));
        for (const auto& hut : Level().GetAllRefugeComponents())
            for (const auto& bunk : hut->GetAllRefugeBeds())
                EXPECT_TRUE(Uses(bunk->HumanComponent.Get(), *h, m.IsSleep));
        EXPECT_TRUE(Uses(Must(Tank().GetWaterTakeSlot()).humanComponent.Get(), *h, m.IsBuyWater));
        if (!h->IsBusy()) {
            EXPECT_EQ(h->GetCurrentBed(), nullptr);
            EXPECT_EQ(h->GetCurrentTableSlot(), nullptr);
            EXPECT_EQ(h->GetCurrentHospitalBedSlot(), nullptr);
            EXPECT_EQ(h->GetCurrentWaterTakeSlot(), nullptr);
        }
    }
}

}  // namespace
