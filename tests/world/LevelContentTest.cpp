// The shipped village loads and validates; broken copies of it stop with one message naming the
// file and the object.
#include "BrokenContentFixture.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/FileSystem.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WorkSlot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

// Relative to the content folder: ContentFile resolves it for the shipped mesh, and the broken
// cases join it to the folder of their copy.
constexpr const char* NAV_MESH = "levels/LevelTemplate0.nav";

class LevelContentTest : public BrokenContentFixture {
protected:
    // Loads the level alone, without starting the game, and gives the message of the content
    // error, or an empty string when the load went through. An exception of another type is not
    // caught here and fails the test.
    std::string LoadError() {
        try {
            engine::Instantiate(engine::TemplateRef(LEVEL));
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST_F(LevelContentTest, ShippedVillageLoadsWithEveryKindOfBuildingAndEnoughNodes) {
    engine::GameObject* root = engine::Instantiate(engine::TemplateRef(LEVEL));
    const LevelComponent* level = root->GetComponent<LevelComponent>();
    // An ASSERT, since the lines below read through the pointer.
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->GetCampFireComponent(), nullptr);
    for (size_t count : {level->m_allRefugeComponents.size(), level->m_allDiningHallComponents.size(),
                         level->m_allHospitalComponents.size(), level->m_allWaterTankComponents.size(),
                         level->m_allWoodFactoryComponents.size(), level->m_allIronFactoryComponents.size(),
                         level->m_allCoalMineComponents.size()})
        EXPECT_GE(count, 1u);
    EXPECT_NE(level->GetWoodStackArea(), nullptr);
    EXPECT_NE(level->GetDiningHallWoodStackArea(), nullptr);
    EXPECT_NE(level->GetRandomWalkPoint(), nullptr);
    int trees = 0, rocks = 0;
    for (const WorkSlot* node : root->GetComponentsInChildren<WorkSlot>()) {
        // The tag alone tells the two kinds apart: a node without "Wood" counts as a rock.
        const bool tree = node->GetGameObject().CompareTag("Wood");
        (tree ? trees : rocks)++;
        // A tree gives up one piece and two snow clumps per hit, so its health of 4 needs 4 pieces
        // and 8 clumps. A rock needs just one piece.
        EXPECT_GE(node->GetMeshPieces().size(), tree ? 4u : 1u);
        if (tree) {
            EXPECT_GE(node->GetSnowPieces().size(), 8u);
        }
    }
    EXPECT_GE(trees, 20);
    EXPECT_GE(rocks, 4);
    const WoodFactoryComponent* lumberjack = level->m_allWoodFactoryComponents[0].Get();
    ASSERT_NE(lumberjack, nullptr);
    EXPECT_FALSE(lumberjack->GetPieces().empty());
}

TEST_F(LevelContentTest, NavigationMeshCoversTheGroundAndNoMore) {
    engine::GameObject* root = engine::Instantiate(engine::TemplateRef(LEVEL));
    engine::Transform* ground = root->GetTransform().Find("Ground");
    ASSERT_NE(ground, nullptr);
    engine::NavSystem* nav = game.GetSystem<engine::NavSystem>();
    ASSERT_NE(nav, nullptr);
    // LoadBaked answers with an error text; an empty one means the mesh is in place and its bounds
    // can be read.
    ASSERT_EQ(nav->LoadBaked(*root, engine::ContentFile(NAV_MESH)), "");
    // The drawn plane is 10 x 10 before its scale; the mesh keeps the agents' radius (and a
    // voxel or two) from its edges.
    constexpr float EDGE = 2.5f;
    // Half of the 10 unit plane is 5, times the scale. A scale of 6 gives 30, so with the centre
    // at 0 the mesh has to begin between -30 and -27.5 and end between 27.5 and 30.
    const engine::Vec3 half = ground->GetLossyScale() * 5.0f;
    const engine::Vec3 centre = ground->GetPosition();
    const engine::Bounds bounds = nav->GetMesh().GetBounds();
    // Only x and z are checked; the height of the mesh is left open.
    for (int axis : {0, 2}) {
        SCOPED_TRACE(axis);
        EXPECT_GE(bounds.min[axis], centre[axis] - half[axis]);
        EXPECT_LE(bounds.min[axis], centre[axis] - half[axis] + EDGE);
        EXPECT_LE(bounds.max[axis], centre[axis] + half[axis]);
        EXPECT_GE(bounds.max[axis], centre[axis] + half[axis] - EDGE);
    }
}

TEST_F(LevelContentTest, TheBakedNavigationMeshIsTheOneTheLevelBuilds) {
    // Bakes the level anew and compares the result with the shipped file byte for byte, so the
    // bake has to give the same bytes for the same content on each run.
    const std::vector<unsigned char> rebuilt = engine::NavBake::BakeLevel(LEVEL);
    ASSERT_FALSE(rebuilt.empty());
    const std::string text = engine::FileSystem::ReadAllText(engine::ContentFile(NAV_MESH));
    const std::vector<unsigned char> shipped(text.begin(), text.end());
    // Comparing inside EXPECT_TRUE keeps the bytes of both meshes out of the failure text, which
    // leaves the hint on how to bake again easy to see.
    EXPECT_TRUE(rebuilt == shipped) << "content/" << NAV_MESH
                                    << " is not the level's own bake: run tools/levelgen/make_village.py";
}

TEST_F(LevelContentTest, ALevelWithoutItsOwnBakedNavigationMeshIsRefusedAtStart) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& content)> change;
        std::string expected;
    };
    const std::string file = "content/levels/LevelTemplate0.nav: ";
    const Case cases[] = {
        {"no baked mesh", [](const fs::path& content) { fs::remove(content / NAV_MESH); },
         file + "the level's baked navigation mesh is missing: bake it with tools/navbake"},
        {"a fence moved since the bake",
         [](const fs::path& content) {
             nlohmann::json level;
             // The stream is a temporary and closes at the end of this statement, before the same
             // file is opened again for writing.
             std::ifstream(content / LEVEL) >> level;
             // Only the level's JSON changes here. The mesh file stays whole, so the mismatch
             // between the two is what has to be noticed. Index 2 is the z coordinate.
             Child(level, "FenceNorth")["position"][2] = 33.5;
             std::ofstream(content / LEVEL) << level.dump(1);
         },
         file + "the baked navigation mesh was made from other content than the level's: bake it again"},
        {"a damaged bake",
         [](const fs::path& content) {
             std::string bytes = engine::FileSystem::ReadAllText(content / NAV_MESH);
             // Flipping the lowest bit always changes the byte, while the file keeps its length,
             // so a check of the size alone would not find the damage.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
             std::ofstream(content / NAV_MESH, std::ios::binary) << bytes;
         },
         file + "the baked navigation mesh is damaged: bake it again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit does nothing: this call is for the copy, which the case then changes through
        // its folder, since two of the cases touch the mesh and not the JSON.
        UseBrokenCopy(LEVEL, [](nlohmann::json&) {});
        c.change(copy);
        EXPECT_EQ(StartError(), c.expected);
        // Called by hand to close each case. The test framework calls it once more after the whole
        // test, so TearDown has to bear being run twice in a row.
        TearDown();
    }
}

TEST_F(LevelContentTest, NoStruckTreeOrRockReachesIntoABuildingsZone) {
    // Leaving any trigger closes the building panels, and a struck node swells by half its size:
    // a node whose swollen trigger reaches a zone would close the panel of a character standing
    // there at every strike of a worker or of the character itself.
    constexpr float SWELL = 1.5f;
    constexpr float CHARACTER_RADIUS = 0.4f;
    engine::GameObject* root = engine::Instantiate(engine::TemplateRef(LEVEL));
    for (const BuildComponent* building : root->GetComponentsInChildren<BuildComponent>(true)) {
        const engine::Collider* zone = building->GetGameObject().GetComponent<engine::Collider>();
        // A building without a collider, or with a solid one, has no zone to reach into.
        if (!zone || !zone->IsTrigger()) continue;
        const engine::Bounds box = zone->GetBounds();
        for (const WorkSlot* node : root->GetComponentsInChildren<WorkSlot>(true)) {
            const engine::Collider* trigger = node->GetGameObject().GetComponent<engine::Collider>();
            if (!trigger || !trigger->IsTrigger()) continue;
            const engine::Bounds reachBounds = trigger->GetBounds();
            const engine::Vec3 centre = (reachBounds.min + reachBounds.max) * 0.5f;
            // Half the width along x is taken as the radius, so the trigger is treated as round.
            // One 2 m wide gives 1 * 1.5 + 0.4 = 1.9 m.
            const float reach = (reachBounds.max.x - reachBounds.min.x) * 0.5f * SWELL + CHARACTER_RADIUS;
            // Distance from the node's centre to the box along one axis, 0 when the centre lies
            // within its span. For a box from 10 to 14, a centre at 8 gives max(2, 0, -6) = 2 and
            // one at 12 gives max(-2, 0, -2) = 0.
            const float dx = std::max({box.min.x - centre.x, 0.0f, centre.x - box.max.x});
            const float dz = std::max({box.min.z - centre.z, 0.0f, centre.z - box.max.z});
            // The two distances combine to the shortest way to the box on the ground; heights play
            // no part.
            EXPECT_GT(std::hypot(dx, dz), reach)
                << node->GetGameObject().GetName() << " reaches into the zone of "
                << building->GetGameObject().GetName();
        }
    }
}

// Each case breaks one field of one file and loads the level through LoadError. The edits address
// components by index, so a changed component order in a template or in the level calls for a
// change here too.
TEST_F(LevelContentTest, BrokenCopiesNameTheirFileAndObject) {
    const BrokenCase cases[] = {
        {"a tree with a piece too few", "templates/Tree.json",
         [](nlohmann::json& tree) {
             // Dropping one of the 4 pieces leaves 3, the count the message has to name.
             auto& pieces = tree["components"][0]["m_meshPieces"];
             pieces.erase(pieces.end() - 1);
         },
         "content/templates/Tree.json: object \"Tree\": field \"WorkSlot.m_meshPieces\" lists 3 pieces, the "
         "health "
         "needs 4"},
        {"a tree with too few snow clumps", "templates/Tree.json",
         [](nlohmann::json& tree) {
             // Likewise 7 of the 8 clumps are left, one short of two per hit.
             auto& clumps = tree["components"][0]["m_snowPieces"];
             clumps.erase(clumps.begin());
         },
         "content/templates/Tree.json: object \"Tree\": field \"WorkSlot.m_snowPieces\" lists 7 snow clumps, "
         "the "
         "health needs 8"},
        {"a rock with no piece", "templates/IronRock.json",
         [](nlohmann::json& rock) { rock["components"][0]["m_meshPieces"] = nlohmann::json::array(); },
         "content/templates/IronRock.json: object \"IronRock\": field \"WorkSlot.m_meshPieces\" lists no "
         "piece"},
        {"a misspelt campfire reference", LEVEL,
         [](nlohmann::json& level) { level["components"][0]["m_campFireComponent"] = "CampFir"; },
         "content/levels/LevelTemplate0.json: object \"Level0\": field "
         "\"LevelComponent.m_campFireComponent\": no "
         "object at path \"CampFir\""},
        {"a pile naming a lumberjack that is not there", LEVEL,
         [](nlohmann::json& level) {
             Child(level, "WoodPile")["components"][0]["WoodFactoryComponent"] = "Lumberjak";
         },
         "content/levels/LevelTemplate0.json: object \"Level0/WoodPile\": field "
         "\"WoodStackArea.WoodFactoryComponent\": "
         "no object at path \"Lumberjak\""},
        {"a level without a lumberjack", LEVEL,
         [](nlohmann::json& level) {
             // The field stays and its list is emptied, so this is the check for no entries and
             // not one for a missing field.
             level["components"][0]["m_allWoodFactoryComponents"] = nlohmann::json::array();
         },
         "content/levels/LevelTemplate0.json: object \"Level0\": field "
         "\"LevelComponent.m_allWoodFactoryComponents\" "
         "lists no lumberjack"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseBrokenCopy(c.file, c.edit);
        const std::string error = LoadError();
        // A search and not an equality, so text around the expected message is allowed. A load
        // that wrongly succeeds gives an empty string, which fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        TearDown();
        // Leaves no folder of this case behind for the next one or for the framework's own
        // TearDown.
        copy.clear();
    }
}
