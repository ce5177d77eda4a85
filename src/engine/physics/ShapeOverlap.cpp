/*
 * Answers whether two posed shapes overlap, picking the test by their types. Circle pairs compare
 * centre distance with the summed radii, a circle and a polygon go through an edge-by-edge check,
 * and other pairs fall to Box2D.
 */
#include "engine/physics/ShapeOverlap.hpp"

#include <algorithm>

namespace engine {

namespace {

/// Squared distance from `p` to the segment from `a` to `b`.
float segmentDistanceSquared(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    const b2Vec2 ab = b - a;
    const float length = b2Dot(ab, ab);
    // `length` is already squared. For a (0, 0), b (4, 0) and p (6, 1), t is 24 / 16, clamped to
    // 1, so the result is 5. A zero-length edge counts as its point a.
    const float t = length > 0.0f ? b2Clamp(b2Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return b2DistanceSquared(p, a + t * ab);
}

bool circleOverlapsPolygon(const b2CircleShape& circle, const b2Transform& circlePose,
                           const b2PolygonShape& polygon, const b2Transform& polygonPose) {
    // Moved into the polygon's own frame, the centre can be compared with the stored vertices and
    // normals directly.
    const b2Vec2 c = b2MulT(polygonPose, b2Mul(circlePose, circle.m_p));
    const float reach = circle.m_radius + polygon.m_radius;
    bool inside = true;
    float nearest = b2_maxFloat;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 from = polygon.m_vertices[i];
        const b2Vec2 to = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0];
        // The polygon is convex, so being outside one edge is enough to be outside it.
        if (b2Dot(polygon.m_normals[i], c - from) > 0.0f) inside = false;
        nearest = std::min(nearest, segmentDistanceSquared(c, from, to));
    }
    // A centre deep inside can be farther than `reach` from every edge, so distance alone would
    // miss it.
    return inside || nearest < reach * reach;
}

} // namespace

bool shapesOverlap(const b2Shape& a, int32 childA, const b2Transform& poseA, const b2Shape& b, int32 childB,
                   const b2Transform& poseB) {
    const b2Shape::Type ta = a.GetType();
    const b2Shape::Type tb = b.GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        const float reach = ca.m_radius + cb.m_radius;
        return b2DistanceSquared(b2Mul(poseA, ca.m_p), b2Mul(poseB, cb.m_p)) < reach * reach;
    }
    if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) {
        return circleOverlapsPolygon(static_cast<const b2CircleShape&>(a), poseA,
                                     static_cast<const b2PolygonShape&>(b), poseB);
    }
    if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) {
        return circleOverlapsPolygon(static_cast<const b2CircleShape&>(b), poseB,
                                     static_cast<const b2PolygonShape&>(a), poseA);
    }
    // Only this path needs the child indices, since circles and polygons have a single child.
    return b2TestOverlap(&a, childA, &b, childB, poseA, poseB);
}

} // namespace engine
