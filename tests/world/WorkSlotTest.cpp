// Harvest nodes from the shipped templates: hits take pieces off, close hits count once, finished
// nodes ignore hits, and regrowth gives back every piece at its authored size.
#include "WorldFixture.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TemplateRef.h"
#include "game/buildings/WorkSlot.h"
#include "game/world/SnowPieceComponent.h"

#include <stdexcept>
#include <vector>

using namespace TRUV;

namespace {

// Loads one harvest node from a shipped template and strikes it while the test steps the time.
// Node() notes the scale of each mesh piece before the first hit, and the tests compare with those
// after hits and regrowth. Hits have to lie BETWEEN_HITS apart to count, so the tests run the
// clock between them. The helpers throw when a piece or clump is gone, which ends the test with a
// message instead of a null access.
class WorkSlotTest : public WorldFixture {
protected:
    WorkSlot& Node(const char* path) {
        engine::GameObject* root = engine::Instantiate(engine::TemplateRef(path));
        root->GetTransform().SetPosition({10.0f, 0.0f, 4.0f});
        WorkSlot* slot = root->GetComponent<WorkSlot>();
        EXPECT_NE(slot, nullptr);
        // Entry i belongs to piece i of the first node a test makes; a further call appends its
        // scales behind them.
        for (const auto& piece : slot->GetMeshPieces())
            authored.push_back(Object(piece).GetTransform().GetLocalScale());
        return *slot;
    }
    static engine::Transform& Piece(const WorkSlot& node, size_t i) {
        return Object(node.GetMeshPieces()[i]).GetTransform();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& piece) { return Object(piece).ActiveSelf(); }
    static engine::GameObject& Object(const engine::Handle<engine::GameObject>& handle) {
        if (!handle) throw std::runtime_error("a piece is gone");
        return *handle.Get();
    }
    static float ClumpHeight(const WorkSlot& node, size_t i) {
        const SnowPieceComponent* clump = node.GetSnowPieces()[i].Get();
        if (!clump) throw std::runtime_error("a clump is gone");
        // World height: the node stands at y = 0, so a clump that has fallen to the ground reads
        // 0.
        return clump->GetTransform().GetPosition().y;
    }
    std::vector<engine::Vec3> authored;
};

constexpr float BETWEEN_HITS = 0.3f;  // past the punch and the clumps' jump

}  // namespace

TEST_F(WorkSlotTest, TreeLosesAPieceAndTwoClumpsPerHitAndRegrowsWhole) {
    WorkSlot& tree = Node("templates/Tree.json");
    ASSERT_EQ(tree.GetHealth(), WorkSlot::TREE_HEALTH);
    for (int hit = 0; hit < WorkSlot::TREE_HEALTH; ++hit) {
        tree.TakeDamage();
        Run(BETWEEN_HITS);
        // Hit n empties piece n and drops clumps 2n and 2n + 1: hit 1 takes piece 1 and clumps 2
        // and 3. A tree's piece is scaled to nothing, where a rock's is switched off.
        EXPECT_EQ(Piece(tree, static_cast<size_t>(hit)).GetLocalScale(), engine::Vec3(0.0f)) << "hit " << hit;
        for (int clump = 2 * hit; clump < 2 * hit + 2; ++clump)
            EXPECT_NEAR(ClumpHeight(tree, static_cast<size_t>(clump)), 0.0f, 1e-4) << "clump " << clump;
    }
    EXPECT_TRUE(tree.IsDone());
    EXPECT_EQ(tree.GetHealth(), 0);
    // 3.5 s after the last hit (0.2 s of which have passed).
    Run(WorkSlot::TREE_REGROW_SECONDS - BETWEEN_HITS - 0.05);
    // Still 0.05 s short of the regrowth, about three frames; the next 0.1 s carries the clock as
    // far past it.
    EXPECT_TRUE(tree.IsDone());
    Run(0.1);
    EXPECT_FALSE(tree.IsDone());
    EXPECT_EQ(tree.GetHealth(), WorkSlot::TREE_HEALTH);
    Run(0.5);  // the clumps' queue outlasts the wait by a little
    for (size_t i = 0; i < authored.size(); ++i) {
        const engine::Vec3 scale = Piece(tree, i).GetLocalScale();
        EXPECT_NEAR(scale.x, authored[i].x, 1e-4) << "piece " << i;
        EXPECT_NEAR(scale.y, authored[i].y, 1e-4) << "piece " << i;
    }
    for (const auto& handle : tree.GetSnowPieces()) {
        const SnowPieceComponent* clump = handle.Get();
        ASSERT_NE(clump, nullptr);
        const engine::Transform& t = clump->GetTransform();
        EXPECT_NEAR(glm::distance(t.GetLocalPosition(), clump->GetCachedPosition()), 0.0f, 1e-4);
        EXPECT_NEAR(t.GetLocalScale().x, clump->GetCachedScale().x, 1e-4);
    }
    // And it can be felled again.
    tree.TakeDamage();
    EXPECT_EQ(tree.GetHealth(), WorkSlot::TREE_HEALTH - 1);
}

TEST_F(WorkSlotTest, HitsDuringThePunchOrTheRegrowthAreIgnored) {
    WorkSlot& tree = Node("templates/Tree.json");
    tree.TakeDamage();
    Run(0.1);
    tree.TakeDamage();
    EXPECT_EQ(tree.GetHealth(), WorkSlot::TREE_HEALTH - 1);
    // The second hit came 0.1 s after the first, inside the punch, so the next piece must be
    // untouched as well as the health.
    EXPECT_EQ(Piece(tree, 1).GetLocalScale(), authored[1]);
    // Starts at 1 because one hit has counted already, and waits before each strike so that none
    // falls into the punch of the one before.
    for (int hit = 1; hit < WorkSlot::TREE_HEALTH; ++hit) {
        Run(BETWEEN_HITS);
        tree.TakeDamage();
    }
    ASSERT_TRUE(tree.IsDone());
    // Lets the last punch end, so that only the finished state is left to refuse the next hit.
    Run(BETWEEN_HITS);
    tree.TakeDamage();
    EXPECT_EQ(tree.GetHealth(), 0);
    EXPECT_EQ(tree.hitCount, 0);
    EXPECT_EQ(Piece(tree, 0).GetLocalScale(), engine::Vec3(0.0f));
}

TEST_F(WorkSlotTest, RockHidesItsFirstPieceAndRegrowsAfterItsThirdHit) {
    for (const char* path : {"templates/IronRock.json", "templates/CoalRock.json"}) {
        SCOPED_TRACE(path);
        WorkSlot& rock = Node(path);
        ASSERT_EQ(rock.GetHealth(), WorkSlot::ROCK_HEALTH);
        rock.TakeDamageIronAndCoal();
        // The first hit hides piece 0 and leaves piece 1 showing.
        EXPECT_FALSE(Shown(rock.GetMeshPieces()[0]));
        EXPECT_TRUE(Shown(rock.GetMeshPieces()[1]));
        for (int hit = 1; hit < WorkSlot::ROCK_HEALTH; ++hit) {
            Run(BETWEEN_HITS);
            rock.TakeDamageIronAndCoal();
        }
        EXPECT_TRUE(rock.IsDone());
        // No time has passed since the last hit, so the full regrowth counts from here and nothing
        // is taken off for BETWEEN_HITS as in the tree's test.
        Run(WorkSlot::ROCK_REGROW_SECONDS - 0.05);
        EXPECT_TRUE(rock.IsDone());
        Run(0.1);
        EXPECT_FALSE(rock.IsDone());
        EXPECT_EQ(rock.GetHealth(), WorkSlot::ROCK_HEALTH);
        for (const auto& piece : rock.GetMeshPieces()) EXPECT_TRUE(Shown(piece));
    }
}
