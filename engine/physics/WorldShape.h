#pragma once
// A collider's volume placed in the world for one physics step, and the narrow-phase queries
// on it. Spheres are capsules whose segment has no length; boxes are oriented; meshes are
// world-space triangle soups (three corners per triangle).
//
//   Penetration p;
//   if (FindPenetration(body, wall, p)) moveBody(p.normal * p.depth);

#include "engine/graphics/Mesh.h"
#include "engine/scene/MathTypes.h"

#include <array>
#include <vector>

namespace engine {

struct WorldShape {
    enum Kind { CAPSULE, BOX, MESH };
    Kind kind = CAPSULE;
    // Capsule: the core segment and the radius around it.
    Vec3 a{0.0f};
    Vec3 b{0.0f};
    float radius = 0.0f;
    // Box: centre, unit axes and half extents along them.
    Vec3 center{0.0f};
    std::array<Vec3, 3> axes{VEC3_RIGHT, VEC3_UP, VEC3_FORWARD};
    Vec3 half{0.0f};
    // Mesh: world corners, three per triangle; owned by the collider.
    const std::vector<Vec3>* triangles = nullptr;
    Bounds bounds;

    // Computes `bounds` from the shape's other fields (meshes: from the corners).
    void UpdateBounds();
    void Translate(const Vec3& delta);
};

// How far and along which direction the first shape must move to leave the second.
struct Penetration {
    Vec3 normal{0.0f, 1.0f, 0.0f};  // unit, pointing from the second shape towards the first
    float depth = 0.0f;
};

bool BoundsOverlap(const Bounds& a, const Bounds& b);
// True when the shapes overlap (touching does not count). Mesh against mesh never overlaps.
bool FindPenetration(const WorldShape& first, const WorldShape& second, Penetration& out);
// FindPenetration's answer without the way out, which lets it stop at the first overlap found.
bool ShapesOverlap(const WorldShape& first, const WorldShape& second);
// The point of the shape nearest to `point`; the point itself when inside a solid shape.
// Meshes answer with the nearest point of their surface.
Vec3 ClosestPointOnShape(const WorldShape& shape, const Vec3& point);

}  // namespace engine
