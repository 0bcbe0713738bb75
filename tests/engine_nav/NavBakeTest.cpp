// Baked navigation meshes: read back they path as a fresh build does, and a file that does not
// match the geometry (changed content, other settings, damage) is refused with one line.
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A 40 m square of ground with a wall across the straight line from (-6, 0, 0) to (6, 0, 0).
NavGeometry Level() {
    NavGeometry geometry;
    geometry.AddRectangle(Mat4(1.0f), Vec2(40.0f, 40.0f));
    // The wall is long in z but ends before the ground does at z = ±20, so a path exists but has
    // to bend round an end. It becomes obstacles[0], the entry the refusal cases below alter.
    geometry.AddBox(glm::translate(Mat4(1.0f), Vec3(0.0f, 1.5f, 0.0f)), Vec3(0.0f), Vec3(2.0f, 3.0f, 16.0f));
    return geometry;
}

// EXPECT_TRUE, because gtest's ASSERT macros need a function that returns void. If no path is
// found the failure is recorded and the caller still gets whatever corners there are.
std::vector<Vec3> Corners(const NavMesh& mesh) {
    NavPath path;
    EXPECT_TRUE(mesh.FindPath(Vec3(-6.0f, 0.0f, 0.0f), Vec3(6.0f, 0.0f, 0.0f), path));
    return path.corners;
}

}  // namespace

// Takes the same geometry and default settings down two roads, bake then read and direct build,
// and compares what the two meshes answer.
TEST(NavBakeTest, ABakedMeshReadsBackAsTheMeshABuildMakes) {
    const NavGeometry geometry = Level();
    const std::vector<unsigned char> file = NavBake::Bake(geometry, {});
    ASSERT_FALSE(file.empty());
    // Byte for byte, so anything in the output that varied from one bake to the next, such as an
    // unset byte, would fail here.
    EXPECT_EQ(NavBake::Bake(geometry, {}), file) << "the same bytes for the same input";
    NavMesh baked;
    EXPECT_EQ(NavBake::Read(file, geometry, {}, baked), "");
    ASSERT_TRUE(baked.IsBuilt());
    NavMesh built;
    ASSERT_TRUE(built.Build(geometry, {}));
    EXPECT_EQ(baked.PolygonCount(), built.PolygonCount());
    EXPECT_EQ(baked.GetBounds().min, built.GetBounds().min);
    EXPECT_EQ(baked.GetBounds().max, built.GetBounds().max);
    const std::vector<Vec3> corners = Corners(baked);
    // Exact float comparison without a tolerance: both meshes have to hold the same data, not
    // merely similar data.
    EXPECT_EQ(corners, Corners(built));
    // A straight path needs no more than its two ends, so a third corner shows that it bends.
    EXPECT_GT(corners.size(), 2u) << "round the wall";
    // Heights come from the ground itself, as in a build.
    Vec3 onMesh;
    // The query point hangs 0.5 m above the ground, so a y of 0 must come from the mesh and not
    // from the input.
    ASSERT_TRUE(baked.FindNearest(Vec3(10.0f, 0.5f, 10.0f), onMesh));
    EXPECT_FLOAT_EQ(onMesh.y, 0.0f);
    EXPECT_EQ(NavBake::BakedPath("levels/LevelTemplate0.json"), "levels/LevelTemplate0.nav");
}

// One file is baked from the unchanged level. Each case alters a copy of the geometry or the
// settings, then reads that same file against them.
TEST(NavBakeTest, AFileBakedFromOtherContentOrSettingsIsRefused) {
    const NavGeometry geometry = Level();
    const std::vector<unsigned char> file = NavBake::Bake(geometry, {});
    struct Case {
        const char* name;
        std::function<void(NavGeometry&, NavBuildSettings&)> change;
        bool refused;
    };
    // The first and last cases fence in the tolerance: 0.01 m must be noticed and 0.0001 m must
    // not. At coordinates of tens of metres a float still resolves steps below 0.000004, so the
    // small change does reach the stored value and has to be forgiven by the comparison.
    const Case cases[] = {
        {"the wall moved a centimetre",
         [](NavGeometry& g, NavBuildSettings&) { g.obstacles[0].footprint[0].x += 0.01f; }, true},
        {"the wall made lower", [](NavGeometry& g, NavBuildSettings&) { g.obstacles[0].maxY -= 1.0f; }, true},
        {"a second wall", [](NavGeometry& g, NavBuildSettings&) { g.obstacles.push_back(g.obstacles[0]); },
         true},
        {"the ground raised", [](NavGeometry& g, NavBuildSettings&) { g.vertices[2].y += 0.05f; }, true},
        {"two triangles' corners swapped",
         [](NavGeometry& g, NavBuildSettings&) { std::swap(g.triangles[1], g.triangles[2]); }, true},
        {"wider agents", [](NavGeometry&, NavBuildSettings& s) { s.agentRadius = 0.5f; }, true},
        {"finer cells", [](NavGeometry&, NavBuildSettings& s) { s.cellSize = 0.25f; }, true},
        {"steeper slopes", [](NavGeometry&, NavBuildSettings& s) { s.agentMaxSlope = 50.0f; }, true},
        {"a tenth of a millimetre of rounding",
         [](NavGeometry& g, NavBuildSettings&) { g.vertices[0].x += 1e-4f; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that changes do not pile up and hide which one caused the
        // refusal.
        NavGeometry changed = geometry;
        NavBuildSettings settings;
        c.change(changed, settings);
        NavMesh mesh;
        const std::string problem = NavBake::Read(file, changed, settings, mesh);
        if (c.refused) {
            EXPECT_EQ(
                problem,
                "the baked navigation mesh was made from other content than the level's: bake it again");
            // A refusal leaves the mesh unbuilt, so IsBuilt and the returned text agree.
            EXPECT_FALSE(mesh.IsBuilt());
        } else {
            EXPECT_EQ(problem, "");
            EXPECT_TRUE(mesh.IsBuilt());
        }
    }
}

TEST(NavBakeTest, ADamagedFileIsRefusedWithOneLine) {
    const NavGeometry geometry = Level();
    const std::vector<unsigned char> file = NavBake::Bake(geometry, {});
    // Keeps the edits below meaningful: with at least 101 bytes, the middle byte has index 50 or
    // more, well past the 28 bytes that the header case keeps.
    ASSERT_GT(file.size(), 100u);
    struct Case {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> damage;
        const char* problem;
    };
    // The expected texts differ by where the harm lies: byte 0 decides whether it is such a file,
    // byte 4 whether the version fits, and the rest counts as damage. XOR with 0x40 flips one bit,
    // so that byte is sure to change whatever it held.
    const Case cases[] = {
        {"empty", [](std::vector<unsigned char>& f) { f.clear(); }, "not a baked navigation mesh"},
        {"some other file", [](std::vector<unsigned char>& f) { f[0] = '{'; }, "not a baked navigation mesh"},
        {"another format version", [](std::vector<unsigned char>& f) { f[4] = 2; },
         "a baked navigation mesh of another format version: bake it again"},
        {"cut short", [](std::vector<unsigned char>& f) { f.resize(f.size() - 1); },
         "the baked navigation mesh is damaged: bake it again"},
        {"a byte of the data changed", [](std::vector<unsigned char>& f) { f[f.size() / 2] ^= 0x40; },
         "the baked navigation mesh is damaged: bake it again"},
        {"the header only", [](std::vector<unsigned char>& f) { f.resize(28); },
         "the baked navigation mesh is damaged: bake it again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> damaged = file;
        c.damage(damaged);
        NavMesh mesh;
        // Geometry and settings are those of the bake, so the damage is the sole reason to refuse.
        EXPECT_EQ(NavBake::Read(damaged, geometry, {}, mesh), c.problem);
        EXPECT_FALSE(mesh.IsBuilt());
    }
}

// Goes round the file wrapper: BuildData's output is passed straight to Load, which must check the
// sizes itself.
TEST(NavBakeTest, DataWhoseSizesDisagreeWithItsHeaderIsNotLoaded) {
    // What the checksum cannot see: data that is whole by it yet not what its header describes.
    const NavGeometry geometry = Level();
    std::vector<unsigned char> data;
    ASSERT_TRUE(NavMesh::BuildData(geometry, {}, data));
    NavMesh mesh;
    std::vector<unsigned char> shorter(data.begin(), data.end() - 4);
    EXPECT_FALSE(mesh.Load(geometry, {}, shorter));
    std::vector<unsigned char> longer = data;
    // resize appends four zero bytes and leaves the original data untouched in front of them.
    longer.resize(data.size() + 4);
    EXPECT_FALSE(mesh.Load(geometry, {}, longer));
    EXPECT_FALSE(mesh.IsBuilt());
    // The whole data loads into the same mesh object that refused twice, so a refusal does not
    // spoil it, and the sizes alone were the cause.
    EXPECT_TRUE(mesh.Load(geometry, {}, data));
}
