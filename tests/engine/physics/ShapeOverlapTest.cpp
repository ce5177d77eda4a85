#include "engine/physics/ShapeOverlap.hpp"

#include <box2d/b2_distance.h>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// Box2D's own distance between the shapes' cores less their radii (a polygon's skin): how far the surfaces
/// are apart, below zero by up to the radii where they overlap. Near zero rounding may answer either way.
float gap(const b2Shape& a, const b2Transform& pa, const b2Shape& b, const b2Transform& pb) {
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = pa;
    in.transformB = pb;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance - a.m_radius - b.m_radius;
}

// The direct answers agree with Box2D's general test for circles against circles and polygons, swept across
// each boundary, inside, outside, off the corners and with the shapes turned.
TEST(ShapeOverlap, CirclesAgreeWithBox2DsOwnTestAllRoundAPolygonOrCircle) {
    b2CircleShape coin;
    coin.m_radius = 0.5f;
    coin.m_p = {0.2f, -0.1f};
    b2CircleShape reach;
    reach.m_radius = 3.5f;
    b2PolygonShape box;
    box.SetAsBox(0.8f, 0.3f, {0.1f, 0.2f}, 0.4f);
    b2PolygonShape hexagon;
    b2Vec2 corners[6];
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0471976f;
        corners[i] = {1.2f * std::cos(a), 0.9f * std::sin(a)};
    }
    hexagon.Set(corners, 6);
    struct Case {
        const char* name;
        const b2Shape* a;
        const b2Shape* b;
    };
    const std::vector<Case> cases{{"coin/reach", &coin, &reach},
                                  {"coin/box", &coin, &box},
                                  {"box/coin", &box, &coin},
                                  {"reach/hexagon", &reach, &hexagon},
                                  {"hexagon/coin", &hexagon, &coin}};
    for (const Case& c : cases) {
        int overlapping = 0, apart = 0;
        for (float angle : {0.0f, 0.7f, 2.9f}) {
            const b2Transform still({1.0f, -2.0f}, b2Rot(angle));
            for (float x = -6.0f; x <= 6.0f; x += 0.0625f) {
                for (float y = -6.0f; y <= 6.0f; y += 0.25f) {
                    const b2Transform moving({1.0f + x, -2.0f + y}, b2Rot(-angle * 0.5f));
                    if (std::fabs(gap(*c.a, still, *c.b, moving)) < 1e-3f) continue;
                    const bool box2d = b2TestOverlap(c.a, 0, c.b, 0, still, moving);
                    ASSERT_EQ(engine::shapesOverlap(*c.a, 0, still, *c.b, 0, moving), box2d)
                        << c.name << " at " << x << ", " << y << ", turned " << angle;
                    ++(box2d ? overlapping : apart);
                }
            }
        }
        EXPECT_GT(overlapping, 100) << c.name;
        EXPECT_GT(apart, 100) << c.name;
    }
}

} // namespace
