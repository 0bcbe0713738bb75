#pragma once
// The convex hull of a mesh's vertices, for convex mesh colliders: outward faces with their
// planes in the mesh's local space, and closest-point queries under any affine transform
// (rotation, translation and non-uniform scale). A point inside or on the hull is its own
// closest point.
//
//   ConvexHull hull = ConvexHull::FromMesh(mesh);
//   Vec3 p = hull.ClosestPoint(transform.LocalToWorldMatrix(), worldPoint);
//
// Many queries under one transform go through PlacedHull, which transforms the hull once.

#include "engine/graphics/Mesh.h"
#include "engine/scene/MathTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ConvexHull {
public:
    struct Face {
        std::array<int32_t, 3> corners;  // front-facing: (c1 - c0) x (c2 - c0) points outward
        Vec3 normal;                     // outward, unit length
        float offset;                    // dot(normal, p) + offset = 0 on the face's plane
    };

    ConvexHull() = default;
    // The hull of the points. Points all in one plane (or on one line) give a flat hull: no
    // faces and nothing inside, but closest points still land on the flat polygon.
    static ConvexHull FromPoints(std::span<const Vec3> points);
    static ConvexHull FromMesh(const Mesh& mesh) { return FromPoints(mesh.vertices); }

    bool IsEmpty() const { return m_points.empty(); }
    // True when the hull encloses a volume (it has faces).
    bool IsSolid() const { return !m_faces.empty(); }
    const std::vector<Vec3>& Points() const { return m_points; }
    const std::vector<Face>& Faces() const { return m_faces; }
    // Inside or on the hull, in local space; `tolerance` widens it.
    bool Contains(const Vec3& localPoint, float tolerance = 0.0f) const;
    // The hull's faces as a mesh wound clockwise from outside (the engine's front face).
    Mesh ToMesh() const;

    // The point of the transformed hull nearest to `worldPoint`; the point itself when inside.
    // An empty hull answers with the transform's origin.
    Vec3 ClosestPoint(const Mat4& localToWorld, const Vec3& worldPoint) const;

    // Triangles of the hull's surface as corner indices (the faces, or a flat hull's polygon).
    const std::vector<std::array<int32_t, 3>>& Surface() const { return m_surface; }

private:
    void BuildFlatSurface(const Vec3& normal);

    std::vector<Vec3> m_points;
    std::vector<Face> m_faces;
    std::vector<std::array<int32_t, 3>> m_surface;
};

// A hull under one fixed transform, transformed once for many queries.
class PlacedHull {
public:
    PlacedHull(const ConvexHull& hull, const Mat4& localToWorld);

    Vec3 ClosestPoint(const Vec3& worldPoint) const;
    // Whether the squared distance from the point to the hull is below `maxDistanceSquared`;
    // cheaper than ClosestPoint for points far away.
    bool IsWithin(const Vec3& worldPoint, float maxDistanceSquared) const;
    const Bounds& WorldBounds() const { return m_bounds; }

private:
    bool ContainsWorld(const Vec3& worldPoint) const;
    Vec3 ClosestOnSurface(const Vec3& worldPoint) const;

    const ConvexHull* m_hull;
    Mat4 m_worldToLocal;
    Vec3 m_origin;
    std::vector<Vec3> m_worldPoints;
    // The faces' planes in world space (unit normals), for a quick "clearly outside".
    std::vector<Vec4> m_worldPlanes;
    Bounds m_bounds;
};

}  // namespace engine
