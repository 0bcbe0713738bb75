/*
 * Checks the JSON mesh format in three ways: writing and parsing a mesh, refusing malformed text,
 * and loading a folder of mesh files. The first two work on strings alone. The folder test uses a
 * fixture that points the content root at a temporary directory, since LoadMeshFolder takes paths
 * relative to that root.
 */
#include "engine/content/ContentPaths.h"
#include "engine/graphics/MeshIO.h"
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::MeshFormatError;

class MeshFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = engine::ContentRoot();
        // The process id and the test's name keep parallel runs and other tests out of this
        // folder, and anything left by an earlier run is deleted before use.
        m_root = fs::temp_directory_path() /
                 ("snowhold-meshio-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_root);
        engine::SetContentRoot(m_root);
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT, so the shared content root is put back in that
        // case too.
        engine::SetContentRoot(m_previousRoot);
        fs::remove_all(m_root);
    }
    void Write(const std::string& path, const std::string& text) {
        engine::FileSystem::WriteAllText(m_root / path, text);
    }

    fs::path m_root;
    fs::path m_previousRoot;
};

TEST(MeshIO, ATextRoundTripKeepsEveryChannel) {
    engine::Mesh mesh;
    mesh.name = "rock";
    // 0.1f and 1e-7f have no exact short decimal form. The comparisons below are exact, so the
    // text must carry enough digits to give back the same floats.
    mesh.vertices = {{0.1f, 0, 0}, {1, 0, 0}, {0, 1, 1e-7f}};
    mesh.triangles = {0, 2, 1};
    mesh.colors = {engine::Vec4(0.3f), engine::Vec4(1), engine::Vec4(0.5f, 0.25f, 0.125f, 1)};
    mesh.uv2 = {{0, 0}, {1, 0}, {0, 1}};
    const engine::Mesh back = engine::MeshIO::ParseMesh(engine::MeshIO::WriteMeshText(mesh), "test");
    EXPECT_EQ(back.name, mesh.name);
    EXPECT_EQ(back.vertices, mesh.vertices);
    EXPECT_EQ(back.triangles, mesh.triangles);
    EXPECT_EQ(back.colors, mesh.colors);
    EXPECT_EQ(back.uv2, mesh.uv2);
    // A channel that was never filled comes back empty, not padded with zeros.
    EXPECT_TRUE(back.uv.empty());
}

TEST(MeshIO, BadFilesAreRefusedNamingTheFileAndTheProblem) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"[1, 2]", "one object"},
        {"{\"vertices\": [[0,0,0]], \"triangles\": [[0,0,1]]}", "out of range"},
        {"{\"vertices\": [[0,0]]}", "wrong size"},
        {"{\"vertices\": [[0,0,0]], \"colors\": [[1,1,1,1],[1,1,1,1]]}", "one entry per vertex"},
        {"{\"vertices\": [[0,0,0]], \"colours\": [[1,1,1,1]]}", "unknown field \"colours\""},
        {"{\"triangles\": [[0, 1]]}", "three corners"},
        {"{\"vertices\": ", "not JSON"},
    };
    for (const auto& c : cases) {
        try {
            // The path is a label for the message and nothing is read from it. If the call
            // returns, the bad text was accepted, and the next line records that.
            engine::MeshIO::ParseMesh(c.text, "Meshes/bad.mesh.json");
            ADD_FAILURE() << c.text;
        } catch (const MeshFormatError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Meshes/bad.mesh.json: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(MeshFolder, LoadsEveryMeshFileOfTheFolderSortedByFileName) {
    // The text carries no name, so the names checked below come from the file names without
    // ".mesh.json".
    const std::string tri = "{\"vertices\": [[0,0,0],[1,0,0],[0,1,0]], \"triangles\": [[0,2,1]]}";
    Write("Meshes/A/b.mesh.json", tri);
    Write("Meshes/A/a.mesh.json", tri);
    Write("Meshes/A/c.mesh.json", tri);
    Write("Meshes/A/notes.txt", "not a mesh");
    // Neither this file nor the text file is loaded: the search stays in the folder itself and
    // takes mesh files alone, which leaves three.
    Write("Meshes/A/sub/d.mesh.json", tri);
    const auto meshes = engine::MeshIO::LoadMeshFolder("Meshes/A");
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0]->name, "a");
    EXPECT_EQ(meshes[1]->name, "b");
    EXPECT_EQ(meshes[2]->name, "c");
    EXPECT_TRUE(engine::MeshIO::LoadMeshFolder("Meshes/Missing").empty());
    // One unreadable file makes the whole load throw instead of being skipped, so it is written
    // after the good load has been checked.
    Write("Meshes/A/d.mesh.json", "{");
    EXPECT_THROW(engine::MeshIO::LoadMeshFolder("Meshes/A"), MeshFormatError);
}

}  // namespace
