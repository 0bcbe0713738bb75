/*
 * Clips the triangles of a buffer against a plane by sorting each one by which of its corners are
 * kept. Whole triangles are copied, cut ones become one or two new triangles, and those with no
 * kept corner add nothing. GetPointOfIntersection supplies each cut corner and its blended colour.
 * The output gathers in shared work lists while the buffer is still being read, and replaces the
 * buffer's contents in one step at the end.
 */
#include "game/rocks/MeshSplitter.h"

#include "game/rocks/MeshBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace TRUV::MeshSplitter {

using engine::Vec3;
using engine::Vec4;

namespace {

// Reused by every split so that repeated splits allocate only when one outgrows the last.
struct WorkLists {
    std::vector<int32_t> triangles;
    std::vector<Vec3> vertices;
    std::vector<Vec4> colors;
    WorkLists() {
        // The three lists each grow by three per triangle, so this is room for 100 kept triangles
        // before the first growth.
        triangles.reserve(300);
        vertices.reserve(300);
        colors.reserve(300);
    }
};

WorkLists& Work() {
    static WorkLists lists;
    return lists;
}

void AddVertices(WorkLists& w, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec4& c1, const Vec4& c2,
                 const Vec4& c3) {
    // Read before the insert: with 6 vertices held, the new triangle is 6, 7, 8. Vertices and
    // colours grow together, so one index serves both.
    const auto n = static_cast<int32_t>(w.vertices.size());
    w.vertices.insert(w.vertices.end(), {p1, p2, p3});
    w.colors.insert(w.colors.end(), {c1, c2, c3});
    w.triangles.insert(w.triangles.end(), {n, n + 1, n + 2});
}

bool ApproximatelyZero(float v) {
    return std::abs(v) < 8.0f * std::numeric_limits<float>::denorm_min();
}

}  // namespace

// Walks from p1 along the unit direction u by the signed distance e that makes the plane equation
// zero. From p1 at height 3 to p2 straight below at height -1, with the plane at height 0: length
// is 4, v is -1, e is -3 / -1 = 3, so the point is at height 0 and t is 3 / 4 = 0.75, three
// quarters of the way from colour a to b.
Vec3 GetPointOfIntersection(const Vec3& p1, const Vec3& p2, const Plane& plane, const Vec4& a, const Vec4& b,
                            Vec4& color) {
    const Vec3 delta = p2 - p1;
    const float length = glm::length(delta);
    const bool degenerate = length < 0.00001f;
    const Vec3 u = degenerate ? Vec3(0.0f) : delta / length;
    const float v = glm::dot(u, plane.normal);
    // An edge parallel to the plane has no single crossing; e = 0 then returns p1 with colour a
    // instead of dividing by zero. A degenerate edge ends here too, as its u is zero.
    const float e = ApproximatelyZero(v) ? 0.0f : (-glm::dot(p1, plane.normal) - plane.distance) / v;
    // A zero-length edge has no "along": take the first end's colour rather than 0/0.
    const float t = degenerate ? 0.0f : std::clamp(e / length, 0.0f, 1.0f);
    color = a + (b - a) * t;
    return p1 + u * e;
}

void Split(MeshBuffer& meshBuffer, const Plane& plane) {
    WorkLists& w = Work();
    w.triangles.clear();
    w.vertices.clear();
    w.colors.clear();

    // These spans look straight into the buffer, so nothing may write to it until the loop is
    // done.
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    const auto colorAt = [&](int32_t i) {
        return static_cast<size_t>(i) < colors.size() ? colors[static_cast<size_t>(i)] : Vec4(1.0f);
    };
    const auto cut = [&](const Vec3& p, const Vec3& q, const Vec4& cp, const Vec4& cq, Vec4& c) {
        const Vec3 x = GetPointOfIntersection(p, q, plane, cp, cq, c);
        // Rounding leaves cut points a hair off the plane, some on the dropped side: put them on it.
        return x - plane.normal * (glm::dot(plane.normal, x) + plane.distance);
    };

    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const int32_t ia = triangles[k], ib = triangles[k + 1], ic = triangles[k + 2];
        const Vec3& A = vertices[static_cast<size_t>(ia)];
        const Vec3& B = vertices[static_cast<size_t>(ib)];
        const Vec3& C = vertices[static_cast<size_t>(ic)];
        const Vec4 cA = colorAt(ia), cB = colorAt(ib), cC = colorAt(ic);
        // The test is strict, so a corner exactly on the plane counts as dropped, and a triangle
        // lying in the plane disappears.
        const bool a = plane.IsOnPositiveSide(A), b = plane.IsOnPositiveSide(B),
                   c = plane.IsOnPositiveSide(C);
        Vec4 c1, c2;
        if (a && b && c) {
            AddVertices(w, A, B, C, cA, cB, cC);
        } else if (a && !b && !c) {
            const Vec3 x1 = cut(A, B, cA, cB, c1), x2 = cut(A, C, cA, cC, c2);
            AddVertices(w, A, x1, x2, cA, c1, c2);
        } else if (!a && b && !c) {
            const Vec3 x1 = cut(A, B, cA, cB, c1), x2 = cut(B, C, cB, cC, c2);
            AddVertices(w, x1, B, x2, c1, cB, c2);
        } else if (!a && !b && c) {
            // The order x1, C, x2 follows B to C to A, a rotation of A, B, C, which keeps the
            // winding.
            const Vec3 x1 = cut(B, C, cB, cC, c1), x2 = cut(C, A, cC, cA, c2);
            AddVertices(w, x1, C, x2, c1, cC, c2);
        } else if (!a && b && c) {
            // Two kept corners leave the quad x1, B, C, x2, split along x1 to C. The next two
            // cases do the same for their own quads.
            const Vec3 x1 = cut(A, B, cA, cB, c1), x2 = cut(A, C, cA, cC, c2);
            AddVertices(w, x1, B, C, c1, cB, cC);
            AddVertices(w, x1, C, x2, c1, cC, c2);
        } else if (a && !b && c) {
            const Vec3 x1 = cut(A, B, cA, cB, c1), x2 = cut(B, C, cB, cC, c2);
            AddVertices(w, A, x1, C, cA, c1, cC);
            AddVertices(w, x1, x2, C, c1, c2, cC);
        } else if (a && b && !c) {
            const Vec3 x1 = cut(B, C, cB, cC, c1), x2 = cut(C, A, cC, cA, c2);
            AddVertices(w, A, B, x1, cA, cB, c1);
            AddVertices(w, A, x1, x2, cA, c1, c2);
        }
    }
    // A triangle cut to a quad grows from 3 indices to 6, and shared vertices are duplicated, so
    // the result can outgrow the buffer it came from. Override then throws before changing
    // anything.
    meshBuffer.Override(w.vertices, w.triangles, w.colors);
}

}  // namespace TRUV::MeshSplitter
