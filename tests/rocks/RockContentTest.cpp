// The committed rock templates: what the generator and the baker rely on.

#include "engine/graphics/MeshIO.h"
#include "game/rocks/RockBaker.h"
#include "game/rocks/RockType.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <utility>

namespace {

using engine::Vec3;

TEST(RockContent, EachTemplateSetIsFourToSixClosedConvexOutwardColouredRocks) {
    for (const std::string_view folder : {TRUV::ROCK_FOLDER_CUBIC, TRUV::ROCK_FOLDER_SHARP}) {
        const auto meshes = engine::MeshIO::LoadMeshFolder(folder);
        EXPECT_GE(meshes.size(), 4u) << folder;
        EXPECT_LE(meshes.size(), 6u) << folder;
        for (const auto& mesh : meshes) {
            const std::string what = std::string(folder) + "/" + mesh->name;
            ASSERT_TRUE(mesh->IsValid()) << what;
            EXPECT_EQ(mesh->colors.size(), mesh->vertices.size()) << what;

            // Closed: every edge is used once in each direction.
            std::map<std::pair<int32_t, int32_t>, int> edges;
            for (size_t t = 0; t < mesh->triangles.size(); t += 3)
                for (size_t k = 0; k < 3; ++k)
                    ++edges[{mesh->triangles[t + k], mesh->triangles[t + (k + 1) % 3]}];
            for (const auto& [edge, count] : edges) {
                EXPECT_EQ(count, 1) << what;
                EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << what;
            }

            double volume = 0.0;
            Vec3 weighted(0.0f);
            for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
                const Vec3 a = mesh->vertices[static_cast<size_t>(mesh->triangles[t])];
                const Vec3 b = mesh->vertices[static_cast<size_t>(mesh->triangles[t + 1])];
                const Vec3 c = mesh->vertices[static_cast<size_t>(mesh->triangles[t + 2])];
                // Clockwise from outside in the engine's left-handed frame: (b - a) x (c - a) is outward.
                const Vec3 n = glm::cross(b - a, c - a);
                // Convex: every vertex lies behind every face.
                for (const Vec3& v : mesh->vertices) EXPECT_LE(glm::dot(n, v - a), 1e-4f) << what;
                const float v = glm::dot(a, glm::cross(b, c)) / 6.0f;
                volume += v;
                weighted += v * (a + b + c) / 4.0f;
            }
            EXPECT_GT(volume, 0.01) << what << ": wound inward or flat";
            const Vec3 centroid = weighted / static_cast<float>(volume);
            EXPECT_LT(glm::length(centroid), 1e-3f) << what << ": not pivoted at its centroid";
            const Vec3 size = mesh->GetBounds().Size();
            EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1.0f, 0.05f) << what;
            // Cropping keeps at most two triangles of three new vertices per input triangle.
            EXPECT_LE(mesh->TriangleCount() * 6, TRUV::RockBaker::ROCK_CAPACITY) << what;
            EXPECT_LE(mesh->vertices.size(), TRUV::RockBaker::ROCK_CAPACITY) << what;
        }
    }
}

}  // namespace
