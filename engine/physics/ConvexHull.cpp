/*
 * Builds the convex hull of a point cloud and answers distance questions about it under a world
 * transform. FromPoints cleans the input, picks a starting tetrahedron and grows it point by
 * point; input on a line or a plane gets a surface but no faces, and so has no inside. PlacedHull
 * computes the world points, bounds and planes once, then tests insideness in local space and
 * measures distance in world space. It keeps only a pointer to its hull, which must outlive it and
 * stay in place.
 */
#include "engine/physics/ConvexHull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// The largest absolute coordinate, used to size the tolerance of FromPoints: coordinates up to 100
// give 1e-5 * 100 = 0.001. The floor keeps the tolerance above zero for empty input or points all
// at the origin.
float Scale(std::span<const Vec3> points) {
    float s = 0.0f;
    for (const Vec3& p : points) s = std::max({s, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    return std::max(s, 1e-20f);
}

// Closest point of triangle abc to p (the classic region test).
Vec3 ClosestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    // d1 to d6 are the offsets of p from each corner, projected on ab and ac. Their signs tell
    // whether a corner, an edge or the interior is nearest, with no square root needed.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of c, b and a; one that is not positive means p lies
    // on or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Inside, the weights are divided by their sum. For a (0,0,0), b (4,0,0), c (0,4,0) and p
    // (1,1,5), va, vb and vc are 128, 64 and 64, so v = w = 0.25 and the result is (1,1,0).
    const float denom = va + vb + vc;
    if (!(std::abs(denom) > 0.0f)) return a;  // a sliver: any corner is as good
    const float v = vb / denom, w = vc / denom;
    return a + ab * v + ac * w;
}

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Both ends coincide, so there is no direction to project on.
    if (len2 <= 0.0f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// The order of the corners decides which way the normal points: swapping b and c turns it over. A
// triangle without area gets a zero normal and offset, so Above is 0 for it and no point ever sees
// it.
ConvexHull::Face MakeFace(const std::vector<Vec3>& pts, int32_t a, int32_t b, int32_t c) {
    const Vec3 pa = pts[static_cast<size_t>(a)];
    Vec3 n = glm::cross(pts[static_cast<size_t>(b)] - pa, pts[static_cast<size_t>(c)] - pa);
    const float len = glm::length(n);
    n = len > 0.0f ? n / len : Vec3(0.0f);
    return {{a, b, c}, n, -glm::dot(n, pa)};
}

// Signed distance from the face's plane, positive on the side the normal points to, which is the
// outside of the hull.
float Above(const ConvexHull::Face& f, const Vec3& p) {
    return glm::dot(f.normal, p) + f.offset;
}

// The finite input points, sorted, without repeats. Points merely close to others stay: they never
// pass the visibility test of AddToHull.
std::vector<Vec3> DistinctFinitePoints(std::span<const Vec3> input) {
    std::vector<Vec3> pts;
    for (const Vec3& p : input)
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) pts.push_back(p);
    // std::unique removes only neighbouring repeats, so equal points must be brought together
    // first. The order also makes pts[0] the lowest in x, which is certain to be an extreme point
    // and a sound start for the search in FromPoints.
    std::sort(pts.begin(), pts.end(), [](const Vec3& a, const Vec3& b) {
        return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
    });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    return pts;
}

// The point farthest from pts[from] (the first of equals).
size_t FarthestFrom(const std::vector<Vec3>& pts, size_t from) {
    size_t far = from;
    for (size_t i = 0; i < pts.size(); ++i)
        if (glm::length(pts[i] - pts[from]) > glm::length(pts[far] - pts[from])) far = i;
    return far;
}

// The point farthest from the line through pts[0] and pts[i1]; `distance` gets its distance
// times the length of that line segment.
size_t FarthestFromLine(const std::vector<Vec3>& pts, size_t i1, float& distance) {
    size_t i2 = 0;
    distance = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const float d = glm::length(glm::cross(pts[i] - pts[0], pts[i1] - pts[0]));
        if (d > distance) distance = d, i2 = i;
    }
    return i2;
}

// The point farthest from the plane through pts[0] with unit `normal`; `distance` gets it.
size_t FarthestFromPlane(const std::vector<Vec3>& pts, const Vec3& normal, float& distance) {
    size_t i3 = 0;
    distance = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const float d = std::abs(glm::dot(pts[i] - pts[0], normal));
        if (d > distance) distance = d, i3 = i;
    }
    return i3;
}

// The four faces of the tetrahedron of `corners`, each facing away from its centre.
std::vector<ConvexHull::Face> Tetrahedron(const std::vector<Vec3>& pts,
                                          const std::array<int32_t, 4>& corners) {
    // The average of the corners lies inside the tetrahedron, so a face that has it above is wound
    // the wrong way and is made again with two corners swapped.
    Vec3 centre(0.0f);
    for (int32_t c : corners) centre += pts[static_cast<size_t>(c)];
    centre *= 0.25f;
    std::vector<ConvexHull::Face> faces;
    auto add = [&](int32_t a, int32_t b, int32_t c) {
        ConvexHull::Face f = MakeFace(pts, a, b, c);
        if (Above(f, centre) > 0.0f) f = MakeFace(pts, a, c, b);
        faces.push_back(f);
    };
    add(corners[0], corners[1], corners[2]);
    add(corners[0], corners[1], corners[3]);
    add(corners[0], corners[2], corners[3]);
    add(corners[1], corners[2], corners[3]);
    return faces;
}

// Grows the hull to take in pts[pi]: the faces it sees go, and new faces join it to the horizon.
void AddToHull(std::vector<ConvexHull::Face>& faces, const std::vector<Vec3>& pts, int32_t pi, float eps) {
    const Vec3& p = pts[static_cast<size_t>(pi)];
    std::vector<bool> visible(faces.size());
    bool any = false;
    // The |= does not stop at the first hit, so visible is filled for every face. A point no more
    // than eps above a face does not count as seeing it, which avoids sliver faces from rounding.
    for (size_t f = 0; f < faces.size(); ++f) any |= (visible[f] = Above(faces[f], p) > eps);
    // The point is inside the hull or within eps of it, and the faces stay as they are.
    if (!any) return;
    // The horizon: edges of visible faces whose neighbour across the edge stays.
    std::vector<std::pair<int32_t, int32_t>> edges;
    for (size_t f = 0; f < faces.size(); ++f)
        if (visible[f])
            for (int e = 0; e < 3; ++e)
                edges.emplace_back(faces[f].corners[e], faces[f].corners[(e + 1) % 3]);
    std::vector<ConvexHull::Face> next;
    for (size_t f = 0; f < faces.size(); ++f)
        if (!visible[f]) next.push_back(faces[f]);
    // Faces wind alike, so two neighbours run through their common edge in opposite directions. If
    // faces 0 1 2 and 0 2 3 are both visible, 2-0 and 0-2 cancel out, and the four outer edges
    // each get a new face.
    for (const auto& [u, v] : edges) {
        const bool shared = std::find(edges.begin(), edges.end(), std::make_pair(v, u)) != edges.end();
        // Keeping the direction u to v gives the new face the winding of the one it replaces, so
        // its normal faces out and later horizon searches still match.
        if (!shared) next.push_back(MakeFace(pts, u, v, pi));
    }
    faces = std::move(next);
}

// Only the points the faces use, renumbering the faces' corners to match.
std::vector<Vec3> KeepUsedPoints(std::vector<ConvexHull::Face>& faces, const std::vector<Vec3>& pts) {
    // -1 marks a point no face has used yet. Normals and offsets need no update, because the
    // points are only renumbered, not moved.
    std::vector<int32_t> remap(pts.size(), -1);
    std::vector<Vec3> used;
    for (ConvexHull::Face& f : faces)
        for (int32_t& c : f.corners) {
            int32_t& slot = remap[static_cast<size_t>(c)];
            if (slot < 0) {
                slot = static_cast<int32_t>(used.size());
                used.push_back(pts[static_cast<size_t>(c)]);
            }
            c = slot;
        }
    return used;
}

}  // namespace

ConvexHull ConvexHull::FromPoints(std::span<const Vec3> input) {
    ConvexHull hull;
    const float scale = Scale(input);
    hull.m_points = DistinctFinitePoints(input);
    // An alias, not a copy: once hull.m_points is assigned, pts shows the new list and earlier
    // indices no longer apply.
    const std::vector<Vec3>& pts = hull.m_points;
    if (pts.size() < 4) return hull;

    // A starting tetrahedron of well-spread points, unless they all lie on a line or a plane.
    const float eps = 1e-5f * scale;
    const size_t i1 = FarthestFrom(pts, 0);
    float lineDistance = 0.0f;
    const size_t i2 = FarthestFromLine(pts, i1, lineDistance);
    // lineDistance still carries the segment's length as a factor, so the tolerance is multiplied
    // by it too.
    if (lineDistance <= eps * glm::length(pts[i1] - pts[0])) {
        // All on one line: the two extremes are the hull.
        const size_t i0 = FarthestFrom(pts, i1);
        hull.m_points = {pts[i0], pts[i1]};
        // The repeated corner marks a segment; ClosestOnSurface recognises it by its equal last
        // two indices.
        hull.m_surface.push_back({0, 1, 1});
        return hull;
    }
    // The line test above guarantees a cross product longer than zero, which normalize needs.
    const Vec3 baseNormal = glm::normalize(glm::cross(pts[i1] - pts[0], pts[i2] - pts[0]));
    float planeDistance = 0.0f;
    const size_t i3 = FarthestFromPlane(pts, baseNormal, planeDistance);
    // Too thin to have a volume: m_faces stays empty, so Contains is false everywhere and only the
    // surface is used.
    if (planeDistance <= eps) {
        hull.BuildFlatSurface(baseNormal);
        return hull;
    }

    const std::array<int32_t, 4> seed = {0, static_cast<int32_t>(i1), static_cast<int32_t>(i2),
                                         static_cast<int32_t>(i3)};
    std::vector<Face> faces = Tetrahedron(pts, seed);
    // The seed points are corners already. Every other point either grows the hull or is left out.
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto pi = static_cast<int32_t>(i);
        if (std::find(seed.begin(), seed.end(), pi) == seed.end()) AddToHull(faces, pts, pi, eps);
    }

    // Points swallowed by the growing hull are dropped here; the surface is filled afterwards
    // because it needs the new numbers.
    hull.m_points = KeepUsedPoints(faces, pts);
    hull.m_faces = std::move(faces);
    for (const Face& f : hull.m_faces) hull.m_surface.push_back(f.corners);
    return hull;
}

void ConvexHull::BuildFlatSurface(const Vec3& normal) {
    // The polygon's outline by the monotone chain in the plane's own 2D frame, then a fan.
    const Vec3 u = glm::normalize(std::abs(normal.x) < 0.9f ? glm::cross(normal, VEC3_RIGHT)
                                                            : glm::cross(normal, VEC3_UP));
    // The helper axis above changes when the normal runs close to it, as their cross product would
    // vanish. u and v are unit vectors at right angles, so the 2D frame keeps the shape of the
    // polygon.
    const Vec3 v = glm::cross(normal, u);
    std::vector<int32_t> order(m_points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    auto at = [&](int32_t i) {
        const Vec3& p = m_points[static_cast<size_t>(i)];
        return Vec2(glm::dot(p, u), glm::dot(p, v));
    };
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        const Vec2 pa = at(a), pb = at(b);
        return pa.x < pb.x || (pa.x == pb.x && pa.y < pb.y);
    });
    // Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the three
    // are in line.
    auto turn = [&](int32_t o, int32_t a, int32_t b) {
        const Vec2 po = at(o), pa = at(a) - po, pb = at(b) - po;
        return pa.x * pb.y - pa.y * pb.x;
    };
    std::vector<int32_t> outline;
    // The first pass builds one side of the outline in sorted order, the second the other side on
    // the way back.
    for (int pass = 0; pass < 2; ++pass) {
        // Keeps the second pass from removing corners the first one settled.
        const size_t start = outline.size();
        for (int32_t i : order) {
            // Points in the middle of a straight edge go too: for (0,0), (1,0), (2,0) the turn is
            // 1 * 0 - 0 * 2 = 0, so (1,0) is dropped.
            while (outline.size() >= start + 2 &&
                   turn(outline[outline.size() - 2], outline.back(), i) <= 0.0f)
                outline.pop_back();
            outline.push_back(i);
        }
        // The last point of each pass is the first of the other, so it is removed here to appear
        // once.
        outline.pop_back();
        std::reverse(order.begin(), order.end());
    }
    // A fan from the first corner covers a convex outline: four corners give 0 1 2 and 0 2 3.
    for (size_t i = 1; i + 1 < outline.size(); ++i)
        m_surface.push_back({outline[0], outline[i], outline[i + 1]});
}

bool ConvexHull::Contains(const Vec3& localPoint, float tolerance) const {
    // Without this, all_of over no faces would be true and a flat hull would contain everything.
    if (m_faces.empty()) return false;
    return std::all_of(m_faces.begin(), m_faces.end(),
                       [&](const Face& f) { return Above(f, localPoint) <= tolerance; });
}

Mesh ConvexHull::ToMesh() const {
    Mesh mesh;
    mesh.vertices = m_points;
    // A flat or line-shaped hull has no faces, so its mesh has vertices but no triangles.
    for (const Face& f : m_faces)
        mesh.triangles.insert(mesh.triangles.end(), {f.corners[0], f.corners[1], f.corners[2]});
    return mesh;
}

// Transforms the whole hull for a single question; for several under one transform, keep a
// PlacedHull.
Vec3 ConvexHull::ClosestPoint(const Mat4& localToWorld, const Vec3& worldPoint) const {
    return PlacedHull(*this, localToWorld).ClosestPoint(worldPoint);
}

PlacedHull::PlacedHull(const ConvexHull& hull, const Mat4& localToWorld)
    : m_hull(&hull), m_worldToLocal(glm::inverse(localToWorld)), m_origin(localToWorld[3]) {
    m_worldPoints.reserve(hull.Points().size());
    for (const Vec3& p : hull.Points()) m_worldPoints.push_back(Vec3(localToWorld * Vec4(p, 1.0f)));
    // An empty hull acts as a single point at the transform's origin, here and in
    // ClosestOnSurface.
    if (m_worldPoints.empty()) {
        m_bounds.min = m_bounds.max = m_origin;
        return;
    }
    m_bounds.min = m_bounds.max = m_worldPoints.front();
    for (const Vec3& p : m_worldPoints) {
        m_bounds.min = glm::min(m_bounds.min, p);
        m_bounds.max = glm::max(m_bounds.max, p);
    }
    m_worldPlanes.reserve(hull.Faces().size());
    for (const ConvexHull::Face& f : hull.Faces()) {
        // The plane is rebuilt from world corners because uneven scale would tilt a normal
        // transformed as a direction.
        const Vec3& a = m_worldPoints[static_cast<size_t>(f.corners[0])];
        Vec3 n = glm::cross(m_worldPoints[static_cast<size_t>(f.corners[1])] - a,
                            m_worldPoints[static_cast<size_t>(f.corners[2])] - a);
        const float len = glm::length(n);
        // A mirroring transform turns the winding over; the plane must still face out.
        if (!(len > 0.0f)) continue;
        n /= len;
        // Though it may be tilted, the transformed local normal still lies on the outer side of
        // the plane, so its sign is enough to orient n.
        if (glm::dot(n, Vec3(localToWorld * Vec4(f.normal, 0.0f))) < 0.0f) n = -n;
        m_worldPlanes.emplace_back(n, -glm::dot(n, a));
    }
}

bool PlacedHull::ContainsWorld(const Vec3& worldPoint) const {
    // Affine maps keep insideness, so the test runs in local space whatever the scale.
    return m_hull->Contains(Vec3(m_worldToLocal * Vec4(worldPoint, 1.0f)));
}

Vec3 PlacedHull::ClosestOnSurface(const Vec3& p) const {
    Vec3 best = m_worldPoints.empty() ? m_origin : m_worldPoints.front();
    // Infinity lets the first candidate measured replace the starting value.
    float bestD = std::numeric_limits<float>::infinity();
    auto consider = [&](const Vec3& q) {
        const Vec3 d = q - p;
        const float d2 = glm::dot(d, d);
        if (d2 < bestD) bestD = d2, best = q;
    };
    for (const auto& t : m_hull->Surface()) {
        const Vec3& a = m_worldPoints[static_cast<size_t>(t[0])];
        const Vec3& b = m_worldPoints[static_cast<size_t>(t[1])];
        const Vec3& c = m_worldPoints[static_cast<size_t>(t[2])];
        consider(t[1] == t[2] ? ClosestOnSegment(p, a, b) : ClosestOnTriangle(p, a, b, c));
    }
    // Hulls of fewer than four distinct points have no surface entries, so their points are
    // measured one by one.
    if (m_hull->Surface().empty())
        for (const Vec3& q : m_worldPoints) consider(q);
    return best;
}

Vec3 PlacedHull::ClosestPoint(const Vec3& worldPoint) const {
    // Must come first: ClosestOnSurface would push an inside point out to the boundary.
    if (ContainsWorld(worldPoint)) return worldPoint;
    return ClosestOnSurface(worldPoint);
}

bool PlacedHull::IsWithin(const Vec3& worldPoint, float maxDistanceSquared) const {
    // Distance to the bounding box is a lower bound of the distance to the hull.
    const Vec3 outside = glm::max(glm::max(m_bounds.min - worldPoint, worldPoint - m_bounds.max), Vec3(0.0f));
    // Tests run from cheap to costly. For bounds 0 to 2 on each axis and the point (5,1,1),
    // outside is (3,0,0), so a squared limit of 9 fails: the distance must be strictly less, and a
    // limit of 0 is never met.
    if (glm::dot(outside, outside) >= maxDistanceSquared) return false;
    // The distance to a convex hull is at least its distance beyond any one face's plane.
    bool inside = !m_worldPlanes.empty();
    for (const Vec4& plane : m_worldPlanes) {
        const float above = glm::dot(Vec3(plane), worldPoint) + plane.w;
        if (above > 0.0f) {
            inside = false;
            if (above * above >= maxDistanceSquared) return false;
        }
    }
    // A point above none of the planes is at distance zero. Otherwise the local test still
    // decides, with its own tolerance, before every surface triangle is measured.
    if (inside || ContainsWorld(worldPoint)) return true;
    const Vec3 d = ClosestOnSurface(worldPoint) - worldPoint;
    return glm::dot(d, d) < maxDistanceSquared;
}

}  // namespace engine
