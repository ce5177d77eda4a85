/*
 * Builds the fixed scenery of the start: the ramp, the wall behind it, the start post, and
 * separately the trail that follows a hero. The ramp's colliders, planks and posts all come from
 * `kRampPoints`, so a change to that table moves the physics and the picture together.
 * `kDeckPoints` splits the table into two colliders with different friction.
 */
#include "scenes/world/LaunchSite.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectNames.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/WorldSprites.hpp"
#include "scenes/world/WorldLayout.hpp"
#include "ui/ScaleX.hpp"

#include <cmath>
#include <iterator>

namespace scenes {

using engine::Vec2;
using namespace layout;

namespace {

constexpr float kPostSpacing = 3.0f;

engine::GameObject& artPiece(engine::GameObject& parent, const char* name, Vec2 at, float degrees, Vec2 scale,
                             const engine::Sprite& sprite, int order) {
    engine::GameObject& o = parent.engine().createObject(name, &parent);
    o.transform().setLocalPosition({at, 0.0f});
    o.transform().setLocalRotation(degrees);
    o.transform().setLocalScale(scale);
    art::show(o, sprite, order);
    return o;
}

// Finds the segment that spans `x` and interpolates along it, so the points must run left to
// right. Midway between heights 4 and 2 it gives 3. Outside the ramp it returns the ground level.
float rampHeightAt(float x) {
    for (std::size_t i = 0; i + 1 < std::size(kRampPoints); ++i) {
        Vec2 a = kRampPoints[i];
        Vec2 b = kRampPoints[i + 1];
        if (x >= a.x && x <= b.x) return engine::lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
    }
    return kGroundY;
}

void paintRamp(engine::GameObject& ramp) {
    const engine::Sprite plank = art::rampPlank();
    const engine::Sprite post = art::rampPost();
    // Posts start 0.4 in from the left end and repeat every 3 units until the last point.
    for (float x = kRampPoints[0].x + 0.4f; x < std::end(kRampPoints)[-1].x; x += kPostSpacing) {
        // The top is tucked 0.3 under the ramp's line. The height scale below adds the 0.3 back,
        // so a ramp 5 above the ground gets a top at 4.7 and a scale of 5.
        float top = rampHeightAt(x) - 0.3f;
        artPiece(ramp, "post", {x, top}, 0.0f, {1.0f, top - kGroundY + 0.3f}, post, layers::kRampSupports);
    }
    for (std::size_t i = 0; i + 1 < std::size(kRampPoints); ++i) {
        Vec2 a = kRampPoints[i];
        Vec2 d = kRampPoints[i + 1] - a;
        float len = d.length();
        // One plank per segment, centred on its midpoint and turned to its slope. The extra 0.08
        // of length makes neighbours overlap, closing the joints.
        engine::GameObject& o =
            artPiece(ramp, "plank", a + d * 0.5f, std::atan2(d.y, d.x) * engine::kRadToDeg,
                     {len + 0.08f, kRampThickness / 0.6f}, plank, layers::kRamp);
        // Repeats the wood a whole number of times along the plank instead of stretching it: a
        // length of 5.3 gets 5 repeats.
        o.getComponent<engine::SpriteRenderer>()->ensureMaterial().textureScale = {std::round(len), 1.0f};
    }
}

} // namespace

engine::GameObject& buildLaunchSite(engine::GameObject& parent) {
    engine::Engine& e = parent.engine();
    engine::GameObject& ramp = e.createObject("ramp", &parent);
    // The deck holds the waiting hero still; the boards from its edge down are slippery. The two chains meet
    // as one, so nothing catches at the joint.
    auto& deck = ramp.addComponent<engine::EdgeCollider2D>();
    // Takes points 0 to `kDeckPoints` - 1. The boards start again at that last point, so the
    // chains share it. With `kDeckPoints` at 3, the deck would be points 0 to 2 with 3 as its
    // `after`, and the boards would start at 2 with 1 as their `before`. The count must be at
    // least 2 and leave one point beyond the deck.
    deck.points.assign(std::begin(kRampPoints), std::begin(kRampPoints) + kDeckPoints);
    deck.after = kRampPoints[kDeckPoints];
    deck.friction = kDeckFriction;
    auto& boards = ramp.addComponent<engine::EdgeCollider2D>();
    boards.points.assign(std::begin(kRampPoints) + kDeckPoints - 1, std::end(kRampPoints));
    boards.before = kRampPoints[kDeckPoints - 2];
    boards.friction = kRampFriction;
    paintRamp(ramp);

    engine::GameObject& wall = e.createObject("backWall", &parent);
    wall.setTag(game::tags::kBackWall);
    // The position is the box's centre, so half the width is taken off to put the right face at
    // `kWallX`. The foot reaches 2 units below the ground line, leaving no gap beneath.
    wall.transform().setLocalPosition({kWallX - kWallWidth * 0.5f, kGroundY + kWallHeight * 0.5f - 2.0f});
    auto& box = wall.addComponent<engine::BoxCollider2D>();
    box.size = {kWallWidth, kWallHeight};
    box.friction = 0.2f;
    engine::GameObject& bricks = artPiece(wall, "bricks", {}, 0.0f, {kWallWidth / 2.0f, kWallHeight / 2.0f},
                                          art::wallBricks(), layers::kRamp);
    bricks.getComponent<engine::SpriteRenderer>()->ensureMaterial().textureScale = {1.0f, kWallHeight / 2.0f};

    artPiece(parent, "startLine", {kStartLineX, kGroundY - 0.1f}, 0.0f, {1.0f, 1.0f}, art::startPost(),
             layers::kMarkers);
    return ramp;
}

engine::GameObject& buildTrail(engine::GameObject& parent, engine::GameObject& hero) {
    // ScaleX makes it reach from here to the hero: its scale is the hero's x plus this far.
    constexpr float kTrailStartX = -7.0f;
    // Deep enough in the dirt that no wave of the ground lifts it into view above the turf; over the dirt
    // and under the hills.
    constexpr float kTrailDepth = 1.6f;
    // Starts with zero width, so nothing of it shows until `ScaleX` stretches it.
    engine::GameObject& trail = artPiece(parent, "trail", {kTrailStartX, kGroundY - kTrailDepth}, 0.0f,
                                         {0.0f, 1.0f}, art::trailBand(), layers::kGroundGrass);
    trail.addComponent<game::ScaleX>().giraffe = hero;
    return trail;
}

} // namespace scenes
