// The registry's picks: open walk points only, never the last open one while there are two or
// more, and none (not a read past an empty list) when nothing can be given.
#include "WorldFixture.h"

#include "engine/platform/Random.h"
#include "game/buildings/LevelComponent.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <map>
#include <vector>

using namespace TRUV;

namespace {

// Builds levels in code, so the registry's lists hold just what a test put there, and draws from
// the random picks many times over. The helpers push handles straight into those lists, so the
// order of the calls is the order of the entries. That order matters, because the entry left out
// is the last one. The level itself is made on first use.
class LevelComponentTest : public WorldFixture {
protected:
    LevelComponent& Level() {
        if (!level) level = Make("Level")->AddComponent<LevelComponent>();
        return *level;
    }
    HumanRandomWalkPointComponent* AddWalkPoint(const std::string& name, bool open) {
        auto* point = Make(name)->AddComponent<HumanRandomWalkPointComponent>();
        point->IsOpen = open;
        Level().m_allWalkPoints.push_back(engine::HandleOf(*point));
        return point;
    }
    engine::GameObject* AddCreatePoint(const std::string& name) {
        engine::GameObject* point = Make(name);
        Level().m_allHumanCreatePoints.push_back(engine::HandleOf(*point));
        return point;
    }
    LevelComponent* level = nullptr;
};

}  // namespace

TEST_F(LevelComponentTest, WalkPointIsAnOpenOneButNeverTheLastOpen) {
    engine::Random::Seed(11);
    auto* a = AddWalkPoint("A", true);
    AddWalkPoint("B", false);
    auto* c = AddWalkPoint("C", true);
    AddWalkPoint("D", true);
    std::map<HumanRandomWalkPointComponent*, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[Level().GetRandomWalkPoint()];
    // A, C and D are open and D is the last of them, so only A and C may turn up. A null pick
    // would be a key of its own and raise the count. An even split gives about 200 each, so 150
    // leaves room for chance.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[a], 150);
    EXPECT_GT(seen[c], 150);
}

TEST_F(LevelComponentTest, PicksWithOneOrNoCandidate) {
    struct Case {
        const char* name;
        std::vector<bool> open;
        int expected;  // index into the list, -1 for none
    };
    const Case cases[] = {
        {"single open point", {false, true, false}, 1},
        {"no open point", {false, false}, -1},
        {"no point at all", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The next Level() call then makes a new component with empty lists; without this the
        // points of the case before would still be candidates.
        level = nullptr;
        std::vector<HumanRandomWalkPointComponent*> points;
        for (size_t i = 0; i < c.open.size(); ++i)
            points.push_back(AddWalkPoint(std::string("P").append(std::to_string(i)), c.open[i]));
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(Level().GetRandomWalkPoint(),
                      c.expected < 0 ? nullptr : points[static_cast<size_t>(c.expected)]);
    }
}

TEST_F(LevelComponentTest, CreatePointSkipsTheLastAndGivesNoneFromAnEmptyList) {
    EXPECT_EQ(Level().GetRandomHumanCreatePoint(), nullptr);
    engine::GameObject* p = AddCreatePoint("P");
    EXPECT_EQ(Level().GetRandomHumanCreatePoint(), &p->GetTransform());
    AddCreatePoint("Q");
    // With Q behind it, P is the only entry that may be drawn.
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Level().GetRandomHumanCreatePoint(), &p->GetTransform());
}

TEST_F(LevelComponentTest, AWalkPointDestroyedCountsAsGone) {
    // The handle to A stays in the list. If it still counted, A and B would be two open points and
    // B, as the last, could not be picked.
    engine::GameObject* a = &AddWalkPoint("A", true)->GetGameObject();
    auto* b = AddWalkPoint("B", true);
    scene().Destroy(a);
    EXPECT_EQ(Level().GetRandomWalkPoint(), b);
}
