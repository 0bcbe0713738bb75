/*
 * Generates triangle meshes for the simple shapes. BuildShapeMesh picks the dimensions, the
 * helpers emit rings and faces into a Builder, and the Builder fixes the winding of each triangle
 * from its vertex normals, so the helpers need not care which way round they pass corners. Faces
 * and caps get vertices of their own where normals differ, which keeps those edges sharp.
 * ShapeBounds states the extents separately and has to follow any change of the dimensions.
 */
#include "engine/render/ShapeGeometry.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace engine::render {

namespace {

constexpr float PI = 3.14159265f;
constexpr int SEGMENTS = 16;
constexpr int RINGS = 8;

// Collects one mesh. Vertex returns the index that the triangle calls take, so corners must be
// added before the faces using them, and Take moves the mesh out, leaving the builder spent.
class Builder {
public:
    int Vertex(const Vec3& position, const Vec3& normal) {
        m_mesh.vertices.push_back(position);
        m_mesh.normals.push_back(normal);
        return static_cast<int>(m_mesh.vertices.size()) - 1;
    }
    // Adds the triangle wound clockwise seen from the side its vertex normals point to.
    void Triangle(int a, int b, int c) {
        const auto& v = m_mesh.vertices;
        const auto& n = m_mesh.normals;
        const Vec3 outward = n[a] + n[b] + n[c];
        const Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        // A negative dot product means the edges' cross product points against the normals, so two
        // corners are swapped. For the plane's first triangle the cross is (0, -100, 0) against a
        // normal sum of (0, 3, 0): the dot is -300 and its last two corners change places.
        if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
        m_mesh.triangles.insert(m_mesh.triangles.end(), {a, b, c});
    }
    // The corners must follow the outline in order, either way round, since the split runs along
    // the diagonal from a to c.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    Mesh Take() {
        m_mesh.colors.assign(m_mesh.vertices.size(), Vec4(1.0f));
        return std::move(m_mesh);
    }

private:
    Mesh m_mesh;
};

// Each face gets four vertices of its own, 24 in all, so that its normal stays flat.
void Box(Builder& b) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal(0.0f);
            normal[axis] = side;
            const int u = (axis + 1) % 3;
            const int w = (axis + 2) % 3;
            int corners[4];
            for (int i = 0; i < 4; ++i) {
                Vec3 p(0.0f);
                p[axis] = 0.5f * side;
                // Corners 0 to 3 go round the face, (-, -), (+, -), (+, +), (-, +) along u and w,
                // the order Quad needs.
                p[u] = (i == 0 || i == 3) ? -0.5f : 0.5f;
                p[w] = (i < 2) ? -0.5f : 0.5f;
                corners[i] = b.Vertex(p, normal);
            }
            b.Quad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
}

// A disc cap at height y facing `up` (+1 or -1).
void Disc(Builder& b, float y, float radius, float up) {
    const int centre = b.Vertex({0.0f, y, 0.0f}, {0.0f, up, 0.0f});
    int first = -1;
    int previous = -1;
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / SEGMENTS;
        // The last step returns to the first rim vertex and closes the fan: 16 rim vertices give
        // 16 triangles.
        const int v = i == SEGMENTS
                          ? first
                          : b.Vertex({radius * std::cos(a), y, radius * std::sin(a)}, {0.0f, up, 0.0f});
        if (i == 0) first = v;
        if (previous >= 0) b.Triangle(centre, previous, v);
        previous = v;
    }
}

// The side of a cylinder or cone from (bottom radius, y0) to (top radius, y1).
void Side(Builder& b, float r0, float y0, float r1, float y1) {
    // The normal leans up by the rate at which the radius shrinks: 0 for the cylinder, (0.5 - 0) /
    // (0.5 + 0.5) = 0.5 for the cone. y0 and y1 must differ.
    const float slope = (r0 - r1) / (y1 - y0);
    int prevBottom = -1;
    int prevTop = -1;
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / SEGMENTS;
        const Vec3 radial(std::cos(a), 0.0f, std::sin(a));
        const Vec3 normal = glm::normalize(radial + Vec3(0.0f, slope, 0.0f));
        const int bottom = b.Vertex(radial * r0 + Vec3(0.0f, y0, 0.0f), normal);
        const int top = b.Vertex(radial * r1 + Vec3(0.0f, y1, 0.0f), normal);
        if (prevBottom >= 0) b.Quad(prevBottom, bottom, top, prevTop);
        prevBottom = bottom;
        prevTop = top;
    }
}

// A sphere of `radius` whose upper half is lifted by `lift` and lower half lowered by it (a
// capsule when lift > 0), joined by a cylinder band.
void Sphere(Builder& b, float radius, float lift) {
    std::vector<std::vector<int>> rows;
    for (int r = 0; r <= RINGS; ++r) {
        const float polar = PI * static_cast<float>(r) / RINGS;
        const float y = std::cos(polar);
        const float ring = std::sin(polar);
        // The equator row belongs to the upper half, so a capsule needs the second, lowered copy
        // made below.
        const float shift = r <= RINGS / 2 ? lift : -lift;
        std::vector<int> row;
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float a = 2.0f * PI * static_cast<float>(s) / SEGMENTS;
            const Vec3 n(ring * std::cos(a), y, ring * std::sin(a));
            row.push_back(b.Vertex(n * radius + Vec3(0.0f, shift, 0.0f), n));
        }
        rows.push_back(std::move(row));
        if (r == RINGS / 2 && lift > 0.0f) {
            // Duplicate the equator lowered: the band between is the capsule's cylinder.
            std::vector<int> lower;
            for (int s = 0; s <= SEGMENTS; ++s) {
                const float a = 2.0f * PI * static_cast<float>(s) / SEGMENTS;
                const Vec3 n(std::cos(a), 0.0f, std::sin(a));
                lower.push_back(b.Vertex(n * radius - Vec3(0.0f, lift, 0.0f), n));
            }
            rows.push_back(std::move(lower));
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        for (int s = 0; s < SEGMENTS; ++s) {
            // Going round the cell, a and c lie on the upper row, d and e on the lower. In the
            // first band a and c coincide at the pole, in the last d and e do, so one triangle is
            // enough there.
            const int a = rows[r][s], c = rows[r][s + 1], d = rows[r + 1][s + 1], e = rows[r + 1][s];
            // Skip the degenerate triangles at the poles.
            if (r == 0)
                b.Triangle(a, d, e);
            else if (r + 2 == rows.size())
                b.Triangle(a, c, e);
            else
                b.Quad(a, c, d, e);
        }
}

void Plane(Builder& b) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const int a = b.Vertex({-5.0f, 0.0f, -5.0f}, up);
    const int c = b.Vertex({5.0f, 0.0f, -5.0f}, up);
    const int d = b.Vertex({5.0f, 0.0f, 5.0f}, up);
    const int e = b.Vertex({-5.0f, 0.0f, 5.0f}, up);
    b.Quad(a, c, d, e);
}

}  // namespace

Mesh BuildShapeMesh(ShapeRenderer::Shape shape) {
    Builder b;
    switch (shape) {
        case ShapeRenderer::SHAPE_BOX:
            Box(b);
            break;
        case ShapeRenderer::SHAPE_CYLINDER:
            Side(b, 0.5f, -1.0f, 0.5f, 1.0f);
            Disc(b, 1.0f, 0.5f, 1.0f);
            Disc(b, -1.0f, 0.5f, -1.0f);
            break;
        case ShapeRenderer::SHAPE_CONE:
            Side(b, 0.5f, -0.5f, 0.0f, 0.5f);
            Disc(b, -0.5f, 0.5f, -1.0f);
            break;
        case ShapeRenderer::SHAPE_SPHERE:
            Sphere(b, 0.5f, 0.0f);
            break;
        case ShapeRenderer::SHAPE_CAPSULE:
            // Radius 0.5 plus a lift of 0.5 reaches y = 1, the same height as the cylinder, so
            // both share one case in ShapeBounds.
            Sphere(b, 0.5f, 0.5f);
            break;
        case ShapeRenderer::SHAPE_PLANE:
            Plane(b);
            break;
    }
    return b.Take();
}

Bounds ShapeBounds(ShapeRenderer::Shape shape) {
    switch (shape) {
        case ShapeRenderer::SHAPE_CYLINDER:
        case ShapeRenderer::SHAPE_CAPSULE:
            return {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
        case ShapeRenderer::SHAPE_PLANE:
            return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
        default:
            return {Vec3(-0.5f), Vec3(0.5f)};
    }
}

}  // namespace engine::render
