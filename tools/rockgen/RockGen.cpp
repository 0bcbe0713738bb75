// rockgen: writes the rock template meshes of content/Meshes/Type01 (cubic) and Type02 (sharp).
// The output depends only on the seed, so re-running it reproduces the committed files.
//
//   rockgen [CONTENT_DIR] [--seed N]

#include "engine/graphics/MeshIO.h"
#include "engine/physics/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

// Builds convex rocks from random point clouds and saves each as a JSON mesh in its set's folder.
// For every rock, main calls MakeRock, which gathers points in one of two styles, wraps them in a
// convex hull, centres and scales the result, and colours its vertices. A single generator is
// passed by reference through all of it, so each rock depends on how many numbers the earlier ones
// drew. Adding, removing or reordering a draw therefore changes every rock that follows.
constexpr int CUBIC_COUNT = 5;
constexpr int SHARP_COUNT = 5;

// splitmix64: the same numbers on every platform, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [min, max]
    float Range(float min, float max) {
        // The top 53 bits fill a double's precision exactly, giving a unit in [0, 1). The
        // narrowing to float can still round up to max, so callers must allow for it.
        const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
        return static_cast<float>(min + (max - min) * unit);
    }

private:
    uint64_t m_state;
};

// Draws points in a cube until one falls inside the unit ball, which keeps directions even instead
// of crowding towards the cube's corners. Very short vectors are rejected too, so the division
// stays well conditioned. The number of draws varies per call.
Vec3 RandomDirection(Rng& rng) {
    for (;;) {
        const Vec3 v(rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1));
        const float len = glm::length(v);
        if (len > 0.1f && len <= 1.0f) return v / len;
    }
}

// A box with every corner cut off, its proportions and cuts varied a little.
std::vector<Vec3> CubicPoints(Rng& rng) {
    const Vec3 half(rng.Range(0.42f, 0.55f), rng.Range(0.36f, 0.5f), rng.Range(0.42f, 0.55f));
    std::vector<Vec3> points;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the index choose the x, y and z sides: corner 5 (binary 101) is (+,
        // -, +).
        const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                        (corner & 4) ? 1.0f : -1.0f);
        const Vec3 c = sign * half;
        const float cut = rng.Range(0.08f, 0.2f);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 p = c;
            // Each corner becomes three points, one pulled back along each axis, 24 in all. The
            // largest cut, 0.2, stays well below the smallest half extent, 0.36, so points never
            // cross the middle.
            p[axis] -= sign[axis] * cut;
            p += Vec3(rng.Range(-0.03f, 0.03f), rng.Range(-0.03f, 0.03f), rng.Range(-0.03f, 0.03f));
            points.push_back(p);
        }
    }
    return points;
}

// A few points on a stretched ellipsoid and a raised tip: few, long faces.
std::vector<Vec3> SharpPoints(Rng& rng) {
    const Vec3 radii(rng.Range(0.35f, 0.5f), rng.Range(0.45f, 0.75f), rng.Range(0.3f, 0.45f));
    std::vector<Vec3> points;
    // Stopping at 3.99 keeps the truncated value at 3 or less, so this gives 7 to 10 points, and 9
    // to 12 with the two below.
    const int count = 7 + static_cast<int>(rng.Range(0.0f, 3.99f));
    for (int i = 0; i < count; ++i) points.push_back(RandomDirection(rng) * radii);
    points.push_back(
        Vec3(rng.Range(-0.15f, 0.15f), radii.y * rng.Range(1.1f, 1.4f), rng.Range(-0.15f, 0.15f)));
    points.push_back(Vec3(rng.Range(-0.1f, 0.1f), -radii.y * 0.8f, rng.Range(-0.1f, 0.1f)));
    return points;
}

// The solid's centre of mass (front-facing triangles give each tetrahedron a positive volume).
Vec3 VolumeCentroid(const Mesh& mesh) {
    double volume = 0.0;
    glm::dvec3 sum(0.0);
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::dvec3 a = mesh.vertices[static_cast<size_t>(mesh.triangles[t])];
        const glm::dvec3 b = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 1])];
        const glm::dvec3 c = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 2])];
        // Signed volume of the tetrahedron from the origin to this triangle. Its centroid is (a +
        // b + c) / 4, the fourth corner being zero. Signs cancel the excess when the origin lies
        // outside the solid.
        const double v = glm::dot(a, glm::cross(b, c)) / 6.0;
        volume += v;
        sum += v * (a + b + c) / 4.0;
    }
    return volume != 0.0 ? Vec3(sum / volume) : Vec3(0.0f);
}

Mesh MakeRock(Rng& rng, bool sharp, const std::string& name) {
    const std::vector<Vec3> points = sharp ? SharpPoints(rng) : CubicPoints(rng);
    Mesh mesh = engine::ConvexHull::FromPoints(points).ToMesh();
    mesh.name = name;
    const Vec3 centre = VolumeCentroid(mesh);
    for (Vec3& v : mesh.vertices) v -= centre;
    const engine::Bounds bounds = mesh.GetBounds();
    const Vec3 size = bounds.Size();
    // The longest side becomes 1 and proportions hold: 1.25 x 1.0 x 0.8 scales by 0.8 to 1.0 x 0.8
    // x 0.64.
    const float scale = 1.0f / std::max({size.x, size.y, size.z});
    for (Vec3& v : mesh.vertices) v = glm::round(v * scale * 1e5f) / 1e5f;
    // Stone greys, warm for the cubic set and cool for the sharp one, varied per vertex.
    const float tone = sharp ? rng.Range(0.38f, 0.48f) : rng.Range(0.52f, 0.62f);
    const Vec3 tint = sharp ? Vec3(0.96f, 0.98f, 1.04f) : Vec3(1.04f, 1.0f, 0.94f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 c = glm::clamp(tint * (tone + rng.Range(-0.06f, 0.06f)), 0.0f, 1.0f);
        mesh.colors.push_back(Vec4(glm::round(c * 1000.0f) / 1000.0f, 1.0f));
    }
    return mesh;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = SNOWHOLD_CONTENT_DIR;
    uint64_t seed = 20261227;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            // A --seed with no value after it fails the test above and ends in the usage message.
            // Text that is not a number parses as seed 0.
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (!arg.empty() && arg[0] != '-') {
            content = arg;
        } else {
            std::fprintf(stderr, "usage: rockgen [CONTENT_DIR] [--seed N]\n");
            return 2;
        }
    }
    Rng rng(seed);
    // Both sets share one generator, cubic first, so changing CUBIC_COUNT reshapes every sharp
    // rock, while raising SHARP_COUNT only appends new ones.
    const struct {
        const char* folder;
        const char* prefix;
        int count;
        bool sharp;
    } sets[] = {{"Meshes/Type01", "cubic", CUBIC_COUNT, false},
                {"Meshes/Type02", "sharp", SHARP_COUNT, true}};
    for (const auto& set : sets) {
        for (int i = 0; i < set.count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%s_%02d", set.prefix, i);
            const Mesh mesh = MakeRock(rng, set.sharp, name);
            const std::filesystem::path file = content / set.folder / (std::string(name) + ".mesh.json");
            engine::MeshIO::SaveMesh(mesh, file);
            std::printf("%s: %zu vertices, %zu triangles\n", file.string().c_str(), mesh.VertexCount(),
                        mesh.TriangleCount());
        }
    }
    return 0;
}
