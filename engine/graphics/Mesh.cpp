/*
 * Computes normals and bounds for a mesh, compacts it and checks it. The data lies in parallel
 * arrays, where entry i of a filled channel belongs to vertex i, so whatever moves vertices must
 * move the channels alike.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    uv2.clear();
    triangles.clear();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto a = static_cast<size_t>(triangles[t]);
        const auto b = static_cast<size_t>(triangles[t + 1]);
        const auto c = static_cast<size_t>(triangles[t + 2]);
        // A negative index became huge in the cast, so this one test catches both ends and skips
        // the triangle.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The length of the cross product is twice the triangle's area, which gives larger
        // triangles more weight in the sum.
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // Unused vertices and sums that cancel out have no direction; they get up instead of a
        // division by zero.
        n = len > 1e-12f ? n / len : VEC3_UP;
    }
}

Bounds Mesh::GetBounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    // Starting from a real vertex keeps the zero default from stretching the box to the origin.
    b.min = b.max = vertices.front();
    for (const Vec3& v : vertices) {
        b.min = glm::min(b.min, v);
        b.max = glm::max(b.max, v);
    }
    return b;
}

void Mesh::Optimize() {
    std::vector<int32_t> remap(vertices.size(), -1);
    int32_t next = 0;
    for (int32_t& index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) continue;
        int32_t& slot = remap[static_cast<size_t>(index)];
        // With four vertices and the triangle 3, 1, 0, the indices become 0, 1, 2 and remap ends
        // as 2, 1, -1, 0, so vertex 2 is dropped.
        if (slot < 0) slot = next++;
        index = slot;
    }
    auto reorder = [&](auto& channel) {
        if (channel.size() != remap.size()) return;
        std::remove_reference_t<decltype(channel)> out(static_cast<size_t>(next));
        for (size_t i = 0; i < remap.size(); ++i)
            if (remap[i] >= 0) out[static_cast<size_t>(remap[i])] = channel[i];
        channel.swap(out);
    };
    reorder(normals);
    reorder(colors);
    reorder(uv);
    reorder(uv2);
    reorder(vertices);
}

bool Mesh::IsValid() const {
    const size_t n = vertices.size();
    if (triangles.size() % 3 != 0) return false;
    for (int32_t i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= n) return false;
    auto fits = [n](size_t size) { return size == 0 || size == n; };
    return fits(normals.size()) && fits(colors.size()) && fits(uv.size()) && fits(uv2.size());
}

}  // namespace engine
