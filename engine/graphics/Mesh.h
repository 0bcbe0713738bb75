#pragma once
// A triangle mesh: positions, optional per-vertex normals, colours and two uv sets, and
// triangle indices wound clockwise seen from outside (the engine's front face). The engine's
// frame is left-handed (x right, y up, z forward), so for a front face (b - a) x (c - a)
// points outward.

#include "engine/scene/MathTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<int32_t> triangles;

    size_t VertexCount() const { return vertices.size(); }
    size_t TriangleCount() const { return triangles.size() / 3; }
    void Clear();
    // Area-weighted smooth normals from the triangles.
    void RecalculateNormals();
    Bounds GetBounds() const;
    // Drops vertices no triangle uses and renumbers the rest in first-use order, which keeps the
    // vertex cache warm when drawing; the triangles and their winding are unchanged.
    void Optimize();
    // True when every index is in range and the optional channels match the vertex count.
    bool IsValid() const;
};

}  // namespace engine
