/*
 * Tests pairs of world-space capsules, boxes and triangle meshes for overlap, and works out the
 * direction and distance that move the first shape out of the second. FindPenetration and
 * ShapesOverlap share one path, Penetrate: it rejects by bounds, then picks the test for the two
 * kinds, swapping the shapes where only the reverse test exists. The bounds must therefore be
 * current before a query. Capsule tests compare the distance from the core segment with the
 * radius, while box tests against boxes and triangles look for a separating axis. Shapes that
 * exactly touch do not count as overlapping. ClosestPointOnShape is a separate query built on the
 * same closest-point helpers.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this distance a point counts as inside; the face-based push-out takes over.
constexpr float INSIDE_EPSILON = 1e-5f;

// Projects p on the segment and clamps, so a point beyond an end gives that end. For a = (0,0,0),
// b = (4,0,0), p = (1,3,0) the result is 4 / 16 = 0.25. A segment of almost no length returns 0,
// which avoids dividing by zero.
float ClosestParamOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 1e-12f) return 0.0f;
    return std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points of segments p1q1 and p2q2 (after Ericson, Real-Time Collision Detection 5.1.9).
void ClosestSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1,
                           Vec3& c2) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // The branches on a and e handle segments that have shrunk to points, since the general
    // formulas divide by these squared lengths.
    if (a <= 1e-12f && e <= 1e-12f) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            // The denominator goes to zero for parallel segments, where many pairs are equally
            // near; s = 0 then picks the start of the first segment and t is worked out from it.
            const float denom = a * e - b * b;
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The nearest point lies past an end of the second segment, so t is pinned there and s
            // must be solved again for that fixed end. For (0,0,0)-(4,0,0) against
            // (1,1,0)-(1,3,0), t comes out as -0.5, becomes 0, and s is 4 / 16 = 0.25.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Closest point of triangle abc to p (Ericson 5.1.5).
Vec3 ClosestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    // The corner regions are tested before the edge next to them: when p lies behind both edges
    // leaving a corner, that corner is the answer. The returns below rely on the earlier cases
    // having been ruled out.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // p projects onto edge ab and lies on its outer side. With a = (0,0), b = (2,0), c = (0,2) and
    // p = (0.5,-1), d1 is 1 and d3 is -3, so the point is 1 / 4 of the way along ab.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // No corner or edge was nearest, so p projects inside the triangle. va, vb and vc are the
    // unscaled weights of a, b and c; dividing by their sum makes them add up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Clamps the offset from the centre along each box axis separately, which needs unit axes at right
// angles. A point inside the box comes back as itself, so its distance is 0 and callers need
// another way to find a direction out.
Vec3 ClosestOnBox(const WorldShape& box, const Vec3& p) {
    const Vec3 d = p - box.center;
    Vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        const float along = std::clamp(glm::dot(d, box.axes[i]), -box.half[i], box.half[i]);
        q += box.axes[i] * along;
    }
    return q;
}

// The distance from a point moving along a segment to a convex set is convex in the segment
// parameter, so a golden-section search finds the nearest pair. A caller that only asks whether
// the distance gets below a bound (squared: `enough`) has its answer at the first point that
// does; the ends, often the answer, are looked at first then.
template <class Distance2>
float MinimizeOnSegment(const Distance2& distance2, float enough = -1.0f) {
    // The default bound of -1 turns the early exits off, because a squared distance is never
    // negative. With a bound set, the returned parameter is merely close enough, not the nearest.
    if (enough > 0.0f)
        for (float end : {0.0f, 1.0f})
            if (distance2(end) < enough) return end;
    constexpr float RATIO = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    float x1 = hi - RATIO * (hi - lo);
    float x2 = lo + RATIO * (hi - lo);
    float f1 = distance2(x1);
    float f2 = distance2(x2);
    // Each round keeps 0.618 of the range and evaluates just one new point, as the other inner
    // point is reused. From 0..1 with points 0.382 and 0.618, keeping the left part gives 0..0.618
    // with points 0.236 and 0.382. After 32 rounds the range is about 2e-7 wide.
    for (int i = 0; i < 32; ++i) {
        if (f1 < enough) return x1;
        if (f2 < enough) return x2;
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - RATIO * (hi - lo);
            f1 = distance2(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + RATIO * (hi - lo);
            f2 = distance2(x2);
        }
    }
    const float mid = 0.5f * (lo + hi);
    // The ends are often the answer (a capsule standing on a floor); check them too.
    float best = mid;
    float bestValue = distance2(mid);
    for (float end : {0.0f, 1.0f})
        if (const float v = distance2(end); v < bestValue) {
            best = end;
            bestValue = v;
        }
    return best;
}

// The normal points from o's core to s's core, so moving s along it by depth leaves the two just
// touching. Radii 0.5 and 0.3 with cores 0.6 apart give a depth of 0.2.
bool CapsuleCapsule(const WorldShape& s, const WorldShape& o, Penetration& out) {
    Vec3 c1;
    Vec3 c2;
    ClosestSegmentSegment(s.a, s.b, o.a, o.b, c1, c2);
    const float reach = s.radius + o.radius;
    const Vec3 d = c1 - c2;
    const float dist = glm::length(d);
    if (dist >= reach) return false;
    if (dist > INSIDE_EPSILON) {
        out.normal = d / dist;
    } else {
        // The cores meet, so the difference of their nearest points has no usable direction. The
        // line between the centres stands in for it, and up is used when the centres coincide too.
        const Vec3 centres = (s.a + s.b) * 0.5f - (o.a + o.b) * 0.5f;
        const float len = glm::length(centres);
        out.normal = len > INSIDE_EPSILON ? centres / len : VEC3_UP;
    }
    out.depth = reach - dist;
    return true;
}

// `overlapOnly`: the answer is whether they overlap, and `out` is left as it is.
bool CapsuleBox(const WorldShape& s, const WorldShape& box, Penetration& out, bool overlapOnly) {
    auto pointAt = [&](float t) { return s.a + (s.b - s.a) * t; };
    // A core of almost no length is a sphere, so there is nothing to search and its start point is
    // used.
    const float t = glm::distance(s.a, s.b) <= 1e-6f ? 0.0f
                                                     : MinimizeOnSegment(
                                                           [&](float u) {
                                                               const Vec3 p = pointAt(u);
                                                               const Vec3 q = ClosestOnBox(box, p);
                                                               return glm::dot(p - q, p - q);
                                                           },
                                                           overlapOnly ? s.radius * s.radius : -1.0f);
    const Vec3 p = pointAt(t);
    const Vec3 q = ClosestOnBox(box, p);
    const float dist = glm::distance(p, q);
    if (dist >= s.radius) return false;
    // This must come after the radius check and before the first write to out. The point found by
    // a bounded search may not be the nearest one, so no normal or depth could be taken from it.
    if (overlapOnly) return true;
    if (dist > INSIDE_EPSILON) {
        out.normal = (p - q) / dist;
        out.depth = s.radius - dist;
        return true;
    }
    // The core is inside: leave through the face nearest to the core's point nearest the centre.
    const Vec3 inner = pointAt(ClosestParamOnSegment(box.center, s.a, s.b));
    // Room is the distance from the inner point to the nearer face on each axis; the smallest
    // wins, and sign picks the side of the centre the point is on. A point exactly in the middle
    // leaves on the positive side.
    int axis = 0;
    float least = INFINITY;
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(inner - box.center, box.axes[i]);
        const float room = box.half[i] - std::abs(along);
        if (room < least) {
            least = room;
            axis = i;
            sign = along >= 0.0f ? 1.0f : -1.0f;
        }
    }
    out.normal = box.axes[axis] * sign;
    // The end lying deepest along the way out decides the depth, so that the whole capsule clears
    // the face. With half size 1, radius 0.5 and ends at 0.8 and 0.2 along the normal, the depth
    // is 1.5 - 0.2 = 1.3.
    const float lowest =
        std::min(glm::dot(s.a - box.center, out.normal), glm::dot(s.b - box.center, out.normal));
    out.depth = box.half[axis] + s.radius - lowest;
    return true;
}

// Outside the triangle's plane this works like CapsuleBox, with the normal running from the
// triangle to the core. A triangle has no inside, so a core that touches it needs the face normal
// instead.
bool CapsuleTriangle(const WorldShape& s, const Vec3& v0, const Vec3& v1, const Vec3& v2, Penetration& out,
                     bool overlapOnly) {
    auto pointAt = [&](float t) { return s.a + (s.b - s.a) * t; };
    const float t = glm::distance(s.a, s.b) <= 1e-6f
                        ? 0.0f
                        : MinimizeOnSegment(
                              [&](float u) {
                                  const Vec3 p = pointAt(u);
                                  const Vec3 q = ClosestOnTriangle(p, v0, v1, v2);
                                  return glm::dot(p - q, p - q);
                              },
                              overlapOnly ? s.radius * s.radius : -1.0f);
    const Vec3 p = pointAt(t);
    const Vec3 q = ClosestOnTriangle(p, v0, v1, v2);
    const float dist = glm::distance(p, q);
    if (dist >= s.radius) return false;
    if (overlapOnly && dist > INSIDE_EPSILON) return true;
    if (dist > INSIDE_EPSILON) {
        out.normal = (p - q) / dist;
        out.depth = s.radius - dist;
        return true;
    }
    // The core crosses the triangle: leave on the side where most of the capsule is.
    Vec3 n = glm::cross(v1 - v0, v2 - v0);
    const float len = glm::length(n);
    // A triangle with no area has no face normal to leave along, so a core touching it reports no
    // contact.
    if (len <= 1e-12f) return false;
    n /= len;
    // Turning the normal towards the capsule's middle makes the result independent of the corner
    // order. The depth then brings the lower end to one radius above the plane: ends at -0.2 and
    // 1.0 with radius 0.5 give 0.7.
    if (glm::dot((s.a + s.b) * 0.5f - v0, n) < 0.0f) n = -n;
    out.normal = n;
    out.depth = s.radius - std::min(glm::dot(s.a - v0, n), glm::dot(s.b - v0, n));
    return true;
}

// The half width on the axis is the sum of each half size times how far its box axis leans along
// the given one. Half sizes (1,2,3) on an aligned box and the axis (0.6,0.8,0) give 0.6 + 1.6 =
// 2.2 either side of the centre.
void BoxInterval(const WorldShape& box, const Vec3& axis, float& lo, float& hi) {
    const float c = glm::dot(box.center, axis);
    float r = 0.0f;
    for (int i = 0; i < 3; ++i) r += box.half[i] * std::abs(glm::dot(box.axes[i], axis));
    lo = c - r;
    hi = c + r;
}

// Separating-axis test of a box against a convex set given by its interval on each axis; keeps
// the axis of least overlap as the way out for the box.
template <size_t N, class IntervalOf>
bool BoxSeparatingAxes(const WorldShape& box, const std::array<Vec3, N>& axes, IntervalOf intervalOf,
                       Penetration& out) {
    float best = INFINITY;
    Vec3 bestNormal = VEC3_UP;
    for (Vec3 axis : axes) {
        const float len = glm::length(axis);
        // Cross products of parallel edges are almost zero and separate nothing. They are skipped,
        // since normalising them would give a meaningless axis.
        if (len < 1e-6f) continue;
        axis /= len;
        float boxLo;
        float boxHi;
        float otherLo;
        float otherHi;
        BoxInterval(box, axis, boxLo, boxHi);
        intervalOf(axis, otherLo, otherHi);
        // Both ways out are measured because the box may leave on either side. A box at 0..2
        // against 1.5..5 gives pushBack 0.5 and pushOn 5, so it leaves along -axis by 0.5. Axes
        // must be of unit length for these to be real distances.
        const float pushBack = boxHi - otherLo;  // moving the box along -axis
        const float pushOn = otherHi - boxLo;    // moving the box along +axis
        if (pushBack <= 0.0f || pushOn <= 0.0f) return false;
        // The strict comparison keeps the earlier axis on a tie, so callers that list face axes
        // first prefer a face normal to an edge-against-edge one.
        if (pushBack < best) {
            best = pushBack;
            bestNormal = -axis;
        }
        if (pushOn < best) {
            best = pushOn;
            bestNormal = axis;
        }
    }
    out.normal = bestNormal;
    out.depth = best;
    return best < INFINITY;
}

// Two boxes need the three face axes of each and the nine cross products of their edges, 15 in
// all. Leaving out the cross products would report boxes that pass edge to edge as overlapping.
bool BoxBox(const WorldShape& s, const WorldShape& o, Penetration& out) {
    std::array<Vec3, 15> axes;
    size_t n = 0;
    for (const Vec3& axis : s.axes) axes[n++] = axis;
    for (const Vec3& axis : o.axes) axes[n++] = axis;
    for (const Vec3& u : s.axes)
        for (const Vec3& v : o.axes) axes[n++] = glm::cross(u, v);
    return BoxSeparatingAxes(
        s, axes, [&](const Vec3& axis, float& lo, float& hi) { BoxInterval(o, axis, lo, hi); }, out);
}

// The axes are the box's three faces, the triangle's plane and the nine box-edge and triangle-edge
// pairs, 13 in all. The triangle's interval is simply the range of its projected corners.
bool BoxTriangle(const WorldShape& s, const Vec3& v0, const Vec3& v1, const Vec3& v2, Penetration& out) {
    const Vec3 edges[3] = {v1 - v0, v2 - v1, v0 - v2};
    std::array<Vec3, 13> axes;
    size_t n = 0;
    for (const Vec3& axis : s.axes) axes[n++] = axis;
    axes[n++] = glm::cross(edges[0], edges[1]);
    for (const Vec3& u : s.axes)
        for (const Vec3& e : edges) axes[n++] = glm::cross(u, e);
    return BoxSeparatingAxes(
        s, axes,
        [&](const Vec3& axis, float& lo, float& hi) {
            const float p0 = glm::dot(v0, axis);
            const float p1 = glm::dot(v1, axis);
            const float p2 = glm::dot(v2, axis);
            lo = std::min({p0, p1, p2});
            hi = std::max({p0, p1, p2});
        },
        out);
}

// The deepest contact of a solid shape against the triangles of a mesh (with `overlapOnly`, the
// first).
bool AgainstMesh(const WorldShape& s, const WorldShape& mesh, Penetration& out, bool overlapOnly) {
    if (!mesh.triangles) return false;
    const std::vector<Vec3>& corners = *mesh.triangles;
    bool any = false;
    // Three corners in a row make one triangle; a leftover of one or two at the end is ignored.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3& v0 = corners[i];
        const Vec3& v1 = corners[i + 1];
        const Vec3& v2 = corners[i + 2];
        Bounds tri{glm::min(v0, glm::min(v1, v2)), glm::max(v0, glm::max(v1, v2))};
        // This cheap check against the shape's own bounds keeps the costly tests to the triangles
        // near it.
        if (!BoundsOverlap(tri, s.bounds)) continue;
        Penetration p;
        const bool hit = s.kind == WorldShape::BOX ? BoxTriangle(s, v0, v1, v2, p)
                                                   : CapsuleTriangle(s, v0, v1, v2, p, overlapOnly);
        if (hit && overlapOnly) return true;
        // Contacts are not combined: the deepest one alone is kept, so one push may leave the
        // shape touching other triangles. The check on any comes first so that out.depth is not
        // read before a hit has filled it.
        if (hit && (!any || p.depth > out.depth)) {
            out = p;
            any = true;
        }
    }
    return any;
}

}  // namespace

// Must run after the shape's fields change, because Penetrate trusts these bounds and gives up
// early when they are apart. A turned box grows to cover its corners: half sizes of 1 turned 45
// degrees about one axis reach 1.414 along the other two.
void WorldShape::UpdateBounds() {
    switch (kind) {
        case CAPSULE:
            bounds.min = glm::min(a, b) - Vec3(radius);
            bounds.max = glm::max(a, b) + Vec3(radius);
            break;
        case BOX: {
            Vec3 extent(0.0f);
            for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * half[i];
            bounds.min = center - extent;
            bounds.max = center + extent;
            break;
        }
        case MESH:
            if (!triangles || triangles->empty()) {
                bounds = Bounds{};
                break;
            }
            bounds.min = bounds.max = triangles->front();
            for (const Vec3& v : *triangles) {
                bounds.min = glm::min(bounds.min, v);
                bounds.max = glm::max(bounds.max, v);
            }
            break;
    }
}

// Moving changes neither size nor direction, so the bounds can shift along without being
// recomputed. The triangle list is not moved, so this suits capsules and boxes but not meshes.
void WorldShape::Translate(const Vec3& delta) {
    a += delta;
    b += delta;
    center += delta;
    bounds.min += delta;
    bounds.max += delta;
}

// Touching bounds pass here, as this is only a first filter; the exact tests that follow decide.
bool BoundsOverlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

namespace {
bool Penetrate(const WorldShape& first, const WorldShape& second, Penetration& out, bool overlapOnly) {
    if (!BoundsOverlap(first.bounds, second.bounds)) return false;
    using K = WorldShape::Kind;
    const K k1 = first.kind;
    const K k2 = second.kind;
    // Two meshes never report a contact, since there is no test of triangles against triangles.
    if (k1 == K::MESH && k2 == K::MESH) return false;
    if (k1 == K::MESH || (k1 == K::BOX && k2 == K::CAPSULE)) {
        // Answer from the other side and turn the way out around.
        if (!Penetrate(second, first, out, overlapOnly)) return false;
        // The swapped call finds the way out for second, and first leaves in the opposite
        // direction by the same depth. The swap happens at most once, because the reversed pair
        // does not meet this condition again.
        out.normal = -out.normal;
        return true;
    }
    if (k2 == K::MESH) return AgainstMesh(first, second, out, overlapOnly);
    if (k1 == K::CAPSULE && k2 == K::CAPSULE) return CapsuleCapsule(first, second, out);
    if (k1 == K::CAPSULE) return CapsuleBox(first, second, out, overlapOnly);
    return BoxBox(first, second, out);
}
}  // namespace

// On true, moving first by normal times depth takes it out of the contact found. On false, out
// holds no result and must not be read.
bool FindPenetration(const WorldShape& first, const WorldShape& second, Penetration& out) {
    return Penetrate(first, second, out, false);
}

// Cheaper than FindPenetration for capsules against boxes or meshes and for boxes against meshes,
// where the search can stop at the first overlap.
bool ShapesOverlap(const WorldShape& first, const WorldShape& second) {
    Penetration unused;
    return Penetrate(first, second, unused, true);
}

// Capsules and boxes are solid, so a point inside is returned unchanged. A mesh is only a surface,
// so even a point enclosed by it moves to the nearest triangle; without triangles the point itself
// comes back.
Vec3 ClosestPointOnShape(const WorldShape& shape, const Vec3& point) {
    switch (shape.kind) {
        case WorldShape::CAPSULE: {
            const Vec3 core = shape.a + (shape.b - shape.a) * ClosestParamOnSegment(point, shape.a, shape.b);
            const Vec3 d = point - core;
            const float dist = glm::length(d);
            // Outside the radius, the offset from the core is shortened to reach the surface: at
            // distance 2 with radius 0.5 it is scaled by 0.25. Checking the radius first also
            // keeps a point on the core from dividing by zero.
            return dist <= shape.radius ? point : core + d * (shape.radius / dist);
        }
        case WorldShape::BOX:
            return ClosestOnBox(shape, point);
        case WorldShape::MESH: {
            if (!shape.triangles || shape.triangles->size() < 3) return point;
            const std::vector<Vec3>& c = *shape.triangles;
            Vec3 best = c[0];
            float bestDist = INFINITY;
            for (size_t i = 0; i + 2 < c.size(); i += 3) {
                const Vec3 q = ClosestOnTriangle(point, c[i], c[i + 1], c[i + 2]);
                const float d = glm::dot(q - point, q - point);
                if (d < bestDist) {
                    bestDist = d;
                    best = q;
                }
            }
            return best;
        }
    }
    return point;
}

}  // namespace engine
