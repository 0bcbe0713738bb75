#pragma once
// Clips a mesh buffer by a plane, keeping what lies strictly on the plane's positive side. Cut
// triangles keep the winding of the triangle they came from; every kept triangle gets three
// vertices of its own. The work lists are shared between calls, so splits run one at a time.

#include "engine/scene/MathTypes.h"

namespace TRUV {

class MeshBuffer;

// The points p with dot(normal, p) + distance = 0; normal is a unit vector.
struct Plane {
    engine::Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    bool IsOnPositiveSide(const engine::Vec3& p) const { return glm::dot(normal, p) + distance > 0.0f; }
};

namespace MeshSplitter {

// Throws MeshBufferOverflow (leaving the buffer as it was) when the kept part does not fit.
void Split(MeshBuffer& meshBuffer, const Plane& plane);
// Where the line through p1 and p2 meets the plane (not clamped to the segment); `color` gets a
// and b blended by how far along the segment that point is, clamped to it.
engine::Vec3 GetPointOfIntersection(const engine::Vec3& p1, const engine::Vec3& p2, const Plane& plane,
                                    const engine::Vec4& a, const engine::Vec4& b, engine::Vec4& color);

}  // namespace MeshSplitter
}  // namespace TRUV
