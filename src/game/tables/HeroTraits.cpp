#include "game/tables/HeroTraits.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

/// Every joint bends this far either way. On the ramp the frozen parts hold the main body to this tilt, and
/// in flight the parts cannot trail far behind, so a rig keeps the balance it was built with.
constexpr float kLimit = 18.0f;

constexpr PartTraits box(const char* name, Vec2 pos, Vec2 size, float mass, Vec2 hinge, float lo, float hi,
                         Color color, Color accent = {}, float rotation = 0.0f, int hingedTo = 0) {
    PartTraits p;
    p.name = name;
    p.shape = PartShape::Box;
    p.position = pos;
    p.rotation = rotation;
    p.size = size;
    p.mass = mass;
    p.hingedTo = hingedTo;
    p.hinge = hinge;
    p.lowerAngle = lo;
    p.upperAngle = hi;
    p.color = color;
    p.accent = accent;
    return p;
}

constexpr PartTraits circle(const char* name, Vec2 pos, float diameter, float mass, Vec2 hinge, float lo,
                            float hi, Color color, Color accent = {}) {
    PartTraits p = box(name, pos, {diameter, diameter}, mass, hinge, lo, hi, color, accent);
    p.shape = PartShape::Circle;
    return p;
}

template <std::size_t N> constexpr PartTraits polygon(PartTraits p, const Vec2 (&points)[N]) {
    static_assert(N >= 3 && N <= 8);
    p.shape = PartShape::Polygon;
    for (std::size_t i = 0; i < N; ++i) p.points[i] = points[i];
    p.pointCount = static_cast<int>(N);
    return p;
}

// How a rig keeps its nose forward. While the press is held the loose parts float and only the main body
// weighs, so the parts' balance decides how the hero turns: their centre of mass sits straight above the main
// body's centre (balanced fore and aft by the tail), and the hanging main body rights the hero like a keel,
// back up and nose forward, whatever a bump or a press did to it. A centre of mass ahead of the body pitched
// a held press nose up into a loop; one below it let the hero fly on its back.

// Giraffe, the free hero: tall, with the neck and head high in front, a heavy tail to balance them and light
// legs. Its legs are kept short and its coat slippery: on longer legs, or dragging on the ground, a
// hero nosed into the ground with the press held got stuck standing on its head and legs, its body too high
// for its contact trigger to feel the ground.
constexpr Color kGiraffeCoat = Color::rgb(242, 183, 64);
constexpr Color kGiraffeSpots = Color::rgb(150, 86, 38);
constexpr PartTraits kGiraffeParts[] = {
    box("neck", {0.86f, 1.02f}, {0.26f, 1.8f}, 2.5f, {0.62f, 0.22f}, -kLimit, kLimit, kGiraffeCoat,
        kGiraffeSpots, -18.0f),
    box("head", {1.34f, 1.9f}, {0.66f, 0.32f}, 1.0f, {1.14f, 1.87f}, -kLimit, kLimit, kGiraffeCoat,
        kGiraffeSpots, 0.0f, 1),
    box("frontLeg", {0.52f, -0.71f}, {0.17f, 0.9f}, 0.4f, {0.52f, -0.26f}, -kLimit, kLimit, kGiraffeCoat,
        kGiraffeSpots),
    box("hindLeg", {-0.52f, -0.71f}, {0.17f, 0.9f}, 0.4f, {-0.52f, -0.26f}, -kLimit, kLimit, kGiraffeCoat,
        kGiraffeSpots),
    box("tail", {-0.98f, 0.04f}, {0.5f, 0.08f}, 3.56f, {-0.74f, 0.14f}, -kLimit, kLimit, kGiraffeCoat,
        kGiraffeSpots, 25.0f),
};

// Rhino: heavy and squat; a big low head with a horn, short thick legs. Slow to speed up, hard to stop, and
// damped hard in its turns: it holds a long, low line and sweeps up the most coins.
constexpr Color kRhinoSkin = Color::rgb(143, 155, 168);
constexpr Color kRhinoHorn = Color::rgb(240, 232, 214);
// The head's outline runs over the horn's tip, so the horn hits the ground first.
constexpr Vec2 kRhinoHead[] = {
    {-0.43f, -0.36f}, {0.3f, -0.36f}, {0.45f, -0.12f}, {0.5f, 0.7f}, {-0.43f, 0.36f}};
constexpr PartTraits kRhinoParts[] = {
    polygon(box("head", {1.28f, 0.02f}, {0.86f, 0.72f}, 5.0f, {0.86f, 0.14f}, -kLimit, kLimit, kRhinoSkin,
                kRhinoHorn),
            kRhinoHead),
    box("frontLeg", {0.55f, -0.76f}, {0.34f, 0.62f}, 2.3f, {0.55f, -0.45f}, -kLimit, kLimit, kRhinoSkin,
        kRhinoHorn),
    box("hindLeg", {-0.6f, -0.76f}, {0.34f, 0.62f}, 1.1f, {-0.6f, -0.45f}, -kLimit, kLimit, kRhinoSkin,
        kRhinoHorn),
    box("tail", {-1.12f, 0.18f}, {0.32f, 0.08f}, 0.2f, {-0.95f, 0.22f}, -kLimit, kLimit, kRhinoSkin,
        kRhinoHorn, -20.0f),
};

// Pug: small and light; a big round head and tiny legs. Quick to speed up and bouncy: it flies highest. Its
// head sits high and its tail weighs as much, which makes its keel. Its coat is slippery: on a grippy one its
// round body rolled along the ground and left it spinning.
constexpr Color kPugFawn = Color::rgb(222, 184, 140);
constexpr Color kPugMask = Color::rgb(60, 46, 42);
constexpr PartTraits kPugParts[] = {
    circle("head", {0.6f, 0.5f}, 0.78f, 3.0f, {0.38f, 0.25f}, -kLimit, kLimit, kPugFawn, kPugMask),
    box("frontLeg", {0.26f, -0.5f}, {0.17f, 0.36f}, 0.15f, {0.26f, -0.3f}, -kLimit, kLimit, kPugFawn,
        kPugMask),
    box("hindLeg", {-0.28f, -0.5f}, {0.17f, 0.36f}, 0.15f, {-0.28f, -0.3f}, -kLimit, kLimit, kPugFawn,
        kPugMask),
    circle("tail", {-0.58f, 0.15f}, 0.22f, 3.1f, {-0.47f, 0.12f}, -kLimit, kLimit, kPugFawn, kPugMask),
};

// Croco: long and flat; a long snout ahead and a two-piece tail behind. Light for its length and slippery, it
// skims and slides far along the ground and touches down most often.
constexpr Color kCrocoGreen = Color::rgb(78, 160, 74);
constexpr Color kCrocoBelly = Color::rgb(190, 220, 110);
constexpr Vec2 kCrocoSnout[] = {{-0.54f, -0.16f}, {0.54f, -0.1f}, {0.54f, 0.04f}, {-0.54f, 0.16f}};
constexpr PartTraits kCrocoParts[] = {
    polygon(box("snout", {1.52f, 0.0f}, {1.08f, 0.32f}, 3.35f, {0.98f, 0.0f}, -kLimit, kLimit, kCrocoGreen,
                kCrocoBelly),
            kCrocoSnout),
    box("tail", {-1.42f, 0.0f}, {0.9f, 0.32f}, 1.65f, {-0.98f, 0.0f}, -kLimit, kLimit, kCrocoGreen,
        kCrocoBelly),
    box("tailTip", {-2.24f, 0.0f}, {0.8f, 0.18f}, 0.59f, {-1.86f, 0.0f}, -kLimit, kLimit, kCrocoGreen,
        kCrocoBelly, 0.0f, 2),
    box("frontLeg", {0.62f, -0.34f}, {0.15f, 0.34f}, 2.6f, {0.62f, -0.18f}, -kLimit, kLimit, kCrocoGreen,
        kCrocoBelly),
    box("hindLeg", {-0.62f, -0.34f}, {0.15f, 0.34f}, 0.45f, {-0.62f, -0.18f}, -kLimit, kLimit, kCrocoGreen,
        kCrocoBelly),
};

// How each hero handles. Linear damping sets each hero's top speed under thrust; the giraffe and the pug damp
// every part alike, so drag turns them neither way and their keel alone points the nose (a draggy tail turned
// them into whatever way they flew, backwards too, faster than the keel could right them). The giraffe and
// the pug damp their turns harder than the rest: their keels are weak for their length, and a tap near the
// lip left them turning nose up fast enough to loop over backwards before the keel caught them. More damping
// than that held a hero in a bad attitude long enough to crash. docs/bot-jumps.md has the bot's figures.
const HeroTraits kHeroes[kHeroCount] = {
    {.name = "giraffe",
     .body = box("body", {}, {1.5f, 0.62f}, 12.0f, {}, 0, 0, kGiraffeCoat, kGiraffeSpots),
     .parts = kGiraffeParts,
     .linearDamping = 0.2f,
     .angularDamping = 3.5f,
     .partLinearDamping = 0.2f,
     .partAngularDamping = 1.2f,
     .tailDrag = 0.2f,
     .friction = 0.3f,
     .restitution = 0.2f,
     .thrustLift = 0.01f,
     .firePoint = {-1.05f, 0.0f},
     .arrowsPoint = {1.0f, -0.5f}},
    {.name = "rhino",
     .body = box("body", {}, {1.9f, 1.0f}, 22.0f, {}, 0, 0, kRhinoSkin, kRhinoHorn),
     .parts = kRhinoParts,
     .linearDamping = 0.05f,
     .angularDamping = 7.0f,
     .partLinearDamping = 0.05f,
     .partAngularDamping = 1.0f,
     .tailDrag = 10.0f,
     .friction = 0.9f,
     .restitution = 0.1f,
     .firePoint = {-1.25f, 0.0f},
     .arrowsPoint = {1.9f, -0.55f}},
    {.name = "pug",
     .body = circle("body", {}, 0.9f, 5.0f, {}, 0, 0, kPugFawn, kPugMask),
     .parts = kPugParts,
     .linearDamping = 0.4f,
     .angularDamping = 4.0f,
     .partLinearDamping = 0.4f,
     .partAngularDamping = 2.0f,
     .tailDrag = 0.4f,
     .friction = 0.15f,
     .restitution = 0.25f,
     .triggerMargin = 0.06f,
     .firePoint = {-0.7f, 0.0f},
     .arrowsPoint = {1.15f, -0.3f}},
    {.name = "croco",
     .body = box("body", {}, {2.0f, 0.44f}, 10.04f, {}, 0, 0, kCrocoGreen, kCrocoBelly),
     .parts = kCrocoParts,
     .linearDamping = 0.06f,
     .angularDamping = 2.93f,
     .partLinearDamping = 0.05f,
     .partAngularDamping = 1.2f,
     .tailDrag = 1.39f,
     .friction = 0.26f,
     .restitution = 0.1f,
     .firePoint = {-1.0f, 0.3f},
     .arrowsPoint = {2.3f, -0.35f}},
};

float partBottom(const PartTraits& p) {
    // Lowest point of the part's box (or circle) in the main body frame.
    if (p.shape == PartShape::Circle) return p.position.y - p.size.x * 0.5f;
    float lowest = 0.0f;
    for (int i = 0; i < p.pointCount; ++i) {
        lowest = std::min(lowest, p.points[static_cast<std::size_t>(i)].rotated(p.rotation).y);
    }
    if (p.shape == PartShape::Polygon) return p.position.y + lowest;
    for (float sx : {-0.5f, 0.5f}) {
        for (float sy : {-0.5f, 0.5f}) {
            Vec2 corner = Vec2{p.size.x * sx, p.size.y * sy}.rotated(p.rotation);
            lowest = std::min(lowest, corner.y);
        }
    }
    return p.position.y + lowest;
}

} // namespace

const HeroTraits& heroTraits(int kind) {
    return kHeroes[(kind >= 0 && kind < kHeroCount) ? kind : 0];
}

float rigDepth(const HeroTraits& traits) {
    float lowest = partBottom(traits.body);
    for (const PartTraits& p : traits.parts) lowest = std::min(lowest, partBottom(p));
    return -lowest;
}

float rigMass(const HeroTraits& traits) {
    float mass = traits.body.mass;
    for (const PartTraits& p : traits.parts) mass += p.mass;
    return mass;
}

} // namespace game
