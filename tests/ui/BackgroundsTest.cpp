/*
 * Drives the backdrop components through real engine frames and checks the texture offsets,
 * positions and colours they leave behind. The first tests put one component on a bare object,
 * with helpers that build a layer, build a hero at a fixed speed and collect the offset after each
 * frame. The fixture tests build the whole backdrop with buildBackgrounds, and those that need it
 * running call startBackgrounds before they move the camera and run a frame. The parallax and
 * follow components act only when the engine has a renderer, which Drawn supplies.
 */
#include "scenes/backgrounds/Backgrounds.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/flow/RunStart.hpp"
#include "profile/UserData.hpp"
#include "scenes/backgrounds/BackgroundTables.hpp"
#include "ui/AltitudeSky.hpp"
#include "ui/CloudsOffsetChange.hpp"
#include "ui/DontDestroyFonas.hpp"
#include "ui/FonasFollow.hpp"
#include "ui/MenuFonasOffsetChange.hpp"
#include "ui/VerticalParallax.hpp"
#include "ui/flight/OffsetChange.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;

constexpr float kFrame = 1.0f / 64.0f; // exact in binary, so offsets add up without rounding

/// A textured layer with the given start offset.
engine::SpriteRenderer& layer(Engine& e, Vec2 offset) {
    // The offset lives on the material, so ensureMaterial() must come first; the scroll components
    // then change this same offset.
    auto& r = e.createObject("layer").addComponent<engine::SpriteRenderer>();
    r.ensureMaterial().textureOffset = offset;
    return r;
}

/// A hero rig: the group, whose main body (child 0) moves at a fixed velocity.
GameObject& movingHero(Engine& e, Vec2 velocity) {
    // Without gravity the body keeps exactly the velocity it is given, so the scroll step is the
    // same in every frame.
    engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
    GameObject& group = e.createObject("giraffe");
    e.createObject("body", &group).addComponent<engine::Rigidbody2D>().setVelocity(velocity);
    return group;
}

// Runs the frames one by one and notes the layer's offset after each, so a test can compare the
// whole path, wrap included, and not just where it ends.
std::vector<Vec2> offsetsOver(Engine& e, const engine::SpriteRenderer& r, int frames, float dt = kFrame) {
    std::vector<Vec2> seen;
    for (int i = 0; i < frames; ++i) {
        e.frame(dt);
        seen.push_back(r.material->textureOffset);
    }
    return seen;
}

// At 16 units/s the step is 16 * 0.25 / 64 = 0.0625. From 0.9375 the offset reaches 1.0 and stays
// there for that frame; the next step would give 1.0625 and gives 0.0 instead, so the excess is
// dropped and not carried over. Going left, the offset runs on past -1.0 to -1.1875. The first
// case also starts with y at 0.4 and expects 0 after one frame.
TEST(OffsetChange, ScrollsWithTheHerosSpeedWrapsPastOneAndNeverWrapsANegativeOffset) {
    struct Case {
        float vx;
        Vec2 start;
        std::vector<Vec2> expected; // per frame, with a step of vx * koef 0.25 / 64
    };
    const Case cases[] = {
        // 16 units/s: a quarter texture per 64th of a second... 1.0 exactly stays, past it wraps to 0.
        {16.0f, {0.75f, 0.4f}, {{0.8125f, 0}, {0.875f, 0}, {0.9375f, 0}, {1.0f, 0}, {0.0f, 0}, {0.0625f, 0}}},
        {-16.0f, {-0.875f, 0.0f}, {{-0.9375f, 0}, {-1.0f, 0}, {-1.0625f, 0}, {-1.125f, 0}, {-1.1875f, 0}}},
    };
    for (const Case& c : cases) {
        Engine e;
        game::UserData::Instance.reset();
        auto& scroll = layer(e, c.start);
        auto& oc = scroll.gameObject().addComponent<game::OffsetChange>();
        oc.velocityKoef = 0.25f;
        // The vertical speed of 3 must have no effect: only the x velocity enters the expected
        // steps.
        oc.giraffe = &movingHero(e, {c.vx, 3.0f});
        EXPECT_EQ(offsetsOver(e, scroll, static_cast<int>(c.expected.size())), c.expected) << "vx " << c.vx;
    }
}

// The component has to add to the offset it finds on the material, not to a total of its own. The
// first frame gives 0.0625, the test then writes 0.6, and the next frame must give 0.6 + 0.0625 =
// 0.6625; a private total would give 0.125.
TEST(OffsetChange, GoesOnFromAnOffsetSetFromOutside) {
    Engine e;
    game::UserData::Instance.reset();
    auto& scroll = layer(e, {0.0f, 0.0f});
    auto& oc = scroll.gameObject().addComponent<game::OffsetChange>();
    oc.velocityKoef = 0.25f;
    oc.giraffe = &movingHero(e, {16.0f, 0.0f});
    e.frame(kFrame);
    scroll.material->textureOffset = {0.6f, 0.0f}; // a new two-player turn winds the layer back
    e.frame(kFrame);
    EXPECT_FLOAT_EQ(scroll.material->textureOffset.x, 0.6625f);
}

// Unlike OffsetChange, this one wraps on the negative side too. With koef -0.25 the offset goes
// from 0.25 down to -1.0, which is kept, and the next step, -1.25, becomes 0.0. The koef itself is
// the step per frame, with no hero speed in it.
TEST(CloudsOffsetChange, DriftsAFixedStepPerFrameAndWrapsPastOneEitherWay) {
    struct Case {
        float koef;
        std::vector<float> expected;
    };
    const Case cases[] = {{0.25f, {0.5f, 0.75f, 1.0f, 0.0f, 0.25f}},
                          {-0.25f, {0.0f, -0.25f, -0.5f, -0.75f, -1.0f, 0.0f, -0.25f}}};
    for (const Case& c : cases) {
        Engine e;
        auto& clouds = layer(e, {0.25f, 0.5f});
        clouds.gameObject().addComponent<game::CloudsOffsetChange>().velocityKoef = c.koef;
        std::vector<Vec2> expected;
        // The layer starts with y at 0.5, yet each expected offset has y 0: the component writes
        // both coordinates.
        for (float x : c.expected) expected.push_back({x, 0.0f});
        // The step does not depend on the frame's length.
        EXPECT_EQ(offsetsOver(e, clouds, static_cast<int>(expected.size()), 0.05f), expected) << c.koef;
    }
}

// Frames of 1/60 s and 1/20 s must give the same path: 0.125 is added per frame, 1.0 is kept for
// one frame, and the step after it lands on 0.0.
TEST(MenuFonasOffsetChange, StepsOncePerFrameWhateverItsLengthAndWrapsPastOne) {
    for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
        Engine e;
        auto& menu = layer(e, {0.5f, 0.25f});
        menu.gameObject().addComponent<game::MenuFonasOffsetChange>().velocityKoef = 0.125f;
        const std::vector<Vec2> expected{{0.625f, 0}, {0.75f, 0}, {0.875f, 0},
                                         {1.0f, 0},   {0.0f, 0},  {0.125f, 0}};
        EXPECT_EQ(offsetsOver(e, menu, 6, dt), expected) << dt;
    }
}

/// Stands for a display: the backdrop moves only in a world that is drawn.
struct Drawn : engine::FrameRenderer {
    // Nothing needs drawing; that the engine has a renderer at all is what the components go by.
    void render(Engine&) override {}
};

// The layer's height is its start height plus camera height times koef, held at minriba or above.
// With the camera at 10 and koef 0.5 that is 2 + 5 = 7; with the camera at -4 and koef 1 it is -2,
// which the floor of 0.5 replaces.
TEST(VerticalParallax, RisesWithTheCameraByItsKoefButNeverBelowMinriba) {
    struct Case {
        float cameraY;
        float koef;
        float minriba;
        float expected; // the layer starts at y 2
        bool drawn = true;
    };
    const Case cases[] = {
        {10.0f, 0.5f, -100.0f, 7.0f}, {10.0f, 2.0f, -100.0f, 22.0f},
        {-4.0f, 1.0f, 0.5f, 0.5f},                                         // 2 - 4 is below the floor
        {-1.0f, 1.0f, 1.0f, 1.0f},                                         // exactly at the floor
        {0.0f, 0.85f, -10.0f, 2.0f},  {10.0f, 0.5f, -100.0f, 2.0f, false}, // nobody sees it: it stays
    };
    for (const Case& c : cases) {
        // Declared before the engine so that it is destroyed after it, as the engine is given a
        // pointer to it.
        Drawn drawn;
        Engine e;
        if (c.drawn) e.setRenderer(&drawn);
        GameObject& cam = e.createObject("camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({7.0f, c.cameraY, -10.0f});
        GameObject& strip = e.createObject("strip");
        strip.transform().setPosition({3.0f, 2.0f, 4.0f});
        auto& p = strip.addComponent<game::VerticalParallax>();
        p.koef = c.koef;
        p.minriba = c.minriba;
        p.camera = &cam;
        e.frame(kFrame);
        // The second frame shows that the height is worked out from the start position each time.
        // Adding to the current height would take the first case from 7 to 12.
        e.frame(kFrame);
        EXPECT_EQ(strip.transform().position(), (engine::Vec3{3.0f, c.expected, 4.0f}))
            << "camera " << c.cameraY << " koef " << c.koef;
    }
}

// Only x is taken from the camera: the root goes from 5 to 40, while its y of 3 and z of 2 stay
// although the camera is at 9 and -10.
TEST(FonasFollow, KeepsTheBackgroundUnderTheCameraSideways) {
    for (const bool shown : {true, false}) {
        Drawn drawn;
        Engine e;
        if (shown) e.setRenderer(&drawn);
        GameObject& root = e.createObject("fonas");
        root.transform().setPosition({5.0f, 3.0f, 2.0f});
        GameObject& cam = e.createObject("camera");
        cam.transform().setPosition({40.0f, 9.0f, -10.0f});
        cam.addComponent<game::FonasFollow>().fonas = root;
        e.frame(kFrame);
        EXPECT_EQ(root.transform().position(), (engine::Vec3{shown ? 40.0f : 5.0f, 3.0f, 2.0f}))
            << (shown ? "drawn" : "not drawn: nobody sees it, it stays");
    }
}

/// The game scene as far as the backgrounds go: a camera, a hero, both backgrounds.
void backgroundScene(Engine& e) {
    GameObject& cam = e.createObject("camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>().orthographicSize = 5.5f;
    GameObject& hero = e.createObject("body");
    hero.addComponent<engine::Rigidbody2D>();
    // One body fills all four hero places, since these tests need no particular hero.
    scenes::buildBackgrounds(e, cam, {&hero, &hero, &hero, &hero});
}

// The engine's list can still hold objects that are no longer alive. Counting with and without
// them tells a copy that is merely marked dead from one that has left the list.
std::vector<GameObject*> withComponent(const Engine& e, bool aliveOnly) {
    std::vector<GameObject*> out;
    for (const auto& o : e.objects()) {
        if (o->getComponent<game::DontDestroyFonas>() && (!aliveOnly || o->alive())) out.push_back(o.get());
    }
    return out;
}

TEST(DontDestroyFonas, ReloadingTheSceneKeepsOneMenuBackgroundAndShowsItAgain) {
    game::UserData::Instance.reset();
    Engine e;
    // The builder runs again at each load and makes another menu background, which is the
    // duplicate the component has to get rid of.
    e.registerScene(1, backgroundScene);
    e.loadSceneNow(1);
    GameObject* menu = e.findWithTag("FonasMenu");
    ASSERT_NE(menu, nullptr);
    menu->setActive(false); // the run start hides it
    e.frame(kFrame);

    // The first pass reloads with the menu background hidden, the second with it already shown.
    // Both must end with the very object from the first load, so the pointer is compared and not
    // just the count.
    for (int reload = 0; reload < 2; ++reload) {
        e.loadSceneNow(1);
        // The checks come after a frame, by which time the extra copy must be out of the object
        // list as well.
        e.frame(kFrame);
        const auto kept = withComponent(e, true);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0], menu) << "the first one survives";
        EXPECT_TRUE(menu->activeInHierarchy());
        EXPECT_EQ(withComponent(e, false).size(), 1u) << "the new copy is gone";
        EXPECT_EQ(e.findGameObjectsWithTag("FonasMenu").size(), 1u);
    }
}

// Builds the full backdrop around a camera and a weightless hero but does not start it, so each
// test picks the moment of startBackgrounds. The renderer is declared before the engine in order
// to outlive it.
class BackgroundSceneTest : public ::testing::Test {
protected:
    BackgroundSceneTest() {
        e.setRenderer(&drawn);
        game::UserData::Instance.reset();
        engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
        cam = &e.createObject("camera");
        cam->setTag("MainCamera");
        camera = &cam->addComponent<engine::Camera>();
        camera->orthographicSize = 5.5f;
        hero = &e.createObject("body");
        body = &hero->addComponent<engine::Rigidbody2D>();
        fonas = &scenes::buildBackgrounds(e, *cam, {hero, hero, hero, hero});
    }

    // For children 0 to 2, the scrolling sprite layers. Child 3 is the sky, which is drawn by a
    // GradientRenderer, and the material is dereferenced here without a check.
    engine::Material& material(std::size_t child) {
        return *fonas->child(child).getComponent<engine::SpriteRenderer>()->material;
    }
    /// World extent (bottom, top) of a layer's quad.
    std::pair<float, float> extent(std::size_t child) {
        const GameObject& l = fonas->child(child);
        const auto* r = l.getComponent<engine::SpriteRenderer>();
        const float h = r->sprite.worldSize().y * l.transform().lossyScale().y;
        // The pivot is a fraction of the height, counted from the bottom: a quad 4 high at y 10
        // with pivot 0.5 spans 8 to 12.
        const float bottom = l.transform().position().y - r->sprite.pivot().y * h;
        return {bottom, bottom + h};
    }

    Drawn drawn;
    Engine e;
    GameObject* cam = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* hero = nullptr;
    engine::Rigidbody2D* body = nullptr;
    GameObject* fonas = nullptr;
};

// Covers the order of a run: built hidden and still, then started, then scrolling with the hero,
// following the camera sideways and rising by each layer's koef.
TEST_F(BackgroundSceneTest, BuiltQuietThenStartedTheLayersScrollFollowAndRise) {
    EXPECT_TRUE(fonas->compareTag("Fonas"));
    EXPECT_FALSE(fonas->activeSelf()) << "the run start shows it";
    ASSERT_GE(fonas->childCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(fonas->child(i).getComponent<engine::SpriteRenderer>()->material);
    EXPECT_FLOAT_EQ(material(0).textureOffset.x, 0.6f) << "where a new turn winds it back to";
    GameObject* menu = e.findWithTag("FonasMenu");
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 10; ++i) e.frame(kFrame);
    EXPECT_FLOAT_EQ(material(0).textureOffset.x, 0.6f) << "nothing scrolls before the run";

    game::startBackgrounds(e, *fonas, *cam);
    EXPECT_EQ(e.findWithTag("FonasMenu"), nullptr);
    EXPECT_TRUE(fonas->activeInHierarchy());
    body->setVelocity({40.0f, 0.0f});
    // Taken after the start and before the first moving frame, so the differences below cover just
    // the 16 frames, a quarter of a second in which the hero travels 10 units.
    const Vec2 before[] = {material(0).textureOffset, material(1).textureOffset, material(2).textureOffset};
    cam->transform().setPosition({30.0f, 20.0f, -10.0f});
    for (int i = 0; i < 16; ++i) e.frame(kFrame);

    // On screen the near hills slide by faster than the far ranges; both move with the hero.
    namespace bd = scenes::backdrop;
    // Offsets count in texture copies, so they are multiplied by the copy's width to compare
    // layers in world units. This works only while neither layer wraps past 1 during the 16
    // frames, as a wrap would make the difference negative.
    const float far = (material(0).textureOffset.x - before[0].x) * bd::kFarMountains.copyWidth;
    const float nearHills = (material(1).textureOffset.x - before[1].x) * bd::kNearHills.copyWidth;
    EXPECT_GT(far, 0.0f);
    EXPECT_GT(nearHills, far * 2.0f);
    EXPECT_NE(material(2).textureOffset.x, before[2].x) << "clouds drift";
    EXPECT_FLOAT_EQ(fonas->transform().position().x, 30.0f);
    EXPECT_FLOAT_EQ(fonas->child(0).transform().position().y,
                    bd::kFarMountains.y + 20.0f * bd::kFarMountains.koef);
    EXPECT_FLOAT_EQ(fonas->child(1).transform().position().y, bd::kNearHills.y + 20.0f * bd::kNearHills.koef);
}

// The view reaches orthographicSize, 5.5, above and below the camera. With the camera at 30 the
// sky must therefore cover at least 24.5 to 35.5, and the bottom of the near hills must lie below
// 26.5.
TEST_F(BackgroundSceneTest, SkyFillsTheViewAtEveryHeightAndCarriesOnIntoTheCameraBackground) {
    game::startBackgrounds(e, *fonas, *cam);
    const GameObject& skyObject = fonas->child(3);
    const auto* sky = skyObject.getComponent<engine::GradientRenderer>();
    ASSERT_NE(sky, nullptr);
    // Near the ground, before any darkening, the sky's top is the camera's background.
    e.frame(kFrame);
    // The camera's background shows wherever the sky's quad ends, so the two colours have to match
    // there or an edge would be seen.
    const engine::Color top = sky->colorAt(1.0f);
    const engine::Color bg = camera->backgroundColor;
    EXPECT_NEAR(top.r, bg.r, 0.01f);
    EXPECT_NEAR(top.g, bg.g, 0.01f);
    EXPECT_NEAR(top.b, bg.b, 0.01f);
    for (float y : {-1.0f, 0.0f, 30.0f, 200.0f, 600.0f}) {
        cam->transform().setPosition({0.0f, y, -10.0f});
        e.frame(kFrame);
        const float h = sky->size.y * skyObject.transform().lossyScale().y;
        const float centre = skyObject.transform().position().y;
        EXPECT_LE(centre - h * 0.5f, y - camera->orthographicSize) << "camera at " << y;
        EXPECT_GE(centre + h * 0.5f, y + camera->orthographicSize) << "camera at " << y;
        const auto [hillsBottom, hillsTop] = extent(1);
        EXPECT_LT(hillsBottom, y - camera->orthographicSize + 2.0f) << "no gap under the hills at " << y;
        (void)hillsTop;
    }
}

TEST_F(BackgroundSceneTest, HighUpTheSkyDarkensAndTheNightSkyFadesInThenGoesAgainLowDown) {
    namespace bd = scenes::backdrop;
    game::startBackgrounds(e, *fonas, *cam);
    GameObject* night = fonas->findChild("nightSky");
    ASSERT_NE(night, nullptr);
    const auto* sky = fonas->child(3).getComponent<engine::GradientRenderer>();
    auto brightness = [](engine::Color c) { return c.r + c.g + c.b; };
    e.frame(kFrame);
    // Kept as the reference for the end of the test, where coming back down must restore the same
    // day colours.
    const float dayTop = brightness(sky->colorAt(1.0f));
    const float dayBg = brightness(camera->backgroundColor);
    EXPECT_FALSE(night->activeSelf()) << "no stars by day";

    // Well past kDarkTo the darkness is 1, so the moon's alpha must be fully 1.
    cam->transform().setPosition({0.0f, bd::kDarkTo + 50.0f, -10.0f});
    e.frame(kFrame);
    EXPECT_TRUE(night->activeSelf());
    EXPECT_LT(brightness(sky->colorAt(1.0f)), dayTop * 0.6f);
    EXPECT_NEAR(camera->backgroundColor.b, bd::kSkyNight.b, 0.01f);
    const auto* moon = night->findChild("moon")->getComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(moon->color.a, 1.0f);
    // The night sky rides with the camera, so it stays in view however high the hero goes.
    EXPECT_FLOAT_EQ(night->transform().position().y, bd::kDarkTo + 50.0f);

    // Every star and the moon follow the fade down to dusk and back up, frame by frame.
    const auto sprites = night->getComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), static_cast<std::size_t>(bd::kStarCount + 1));
    // Alpha is the square of the darkness, so stars stay faint at first: halfway between kDarkFrom
    // and kDarkTo the darkness is 0.5 and alpha 0.25. The curve of darkness() itself is checked in
    // the AltitudeSky test.
    auto fadeAt = [&](float y) {
        cam->transform().setPosition({0.0f, y, -10.0f});
        e.frame(kFrame);
        const float t = game::AltitudeSky::darkness(y, bd::kDarkFrom, bd::kDarkTo);
        for (const auto* s : sprites) EXPECT_FLOAT_EQ(s->color.a, t * t) << "at " << y;
    };
    // The camera drops twice, climbs back to full darkness, then rises further with the darkness
    // still 1. A fade that updated in one direction only, or that lost its value when nothing
    // changed, would fail here.
    fadeAt((bd::kDarkFrom + bd::kDarkTo) * 0.5f);
    fadeAt(bd::kDarkFrom + (bd::kDarkTo - bd::kDarkFrom) * 0.25f);
    fadeAt(bd::kDarkTo + 10.0f);
    fadeAt(bd::kDarkTo + 20.0f);

    cam->transform().setPosition({0.0f, 0.0f, -10.0f});
    e.frame(kFrame);
    EXPECT_FALSE(night->activeSelf());
    EXPECT_NEAR(brightness(camera->backgroundColor), dayBg, 1e-4f);
    EXPECT_NEAR(brightness(sky->colorAt(1.0f)), dayTop, 1e-4f);
}

// With a real span the lower bound itself still gives 0. With both bounds equal there is nothing
// to divide by, and the result jumps to 1 at the bound: 5 gives 0 and 10 gives 1.
TEST(AltitudeSky, DarknessIsZeroBelowOneAboveAndRisesBetween) {
    EXPECT_EQ(game::AltitudeSky::darkness(-5.0f, 10.0f, 20.0f), 0.0f);
    EXPECT_EQ(game::AltitudeSky::darkness(10.0f, 10.0f, 20.0f), 0.0f);
    EXPECT_EQ(game::AltitudeSky::darkness(25.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(game::AltitudeSky::darkness(15.0f, 10.0f, 20.0f), 0.5f);
    EXPECT_LT(game::AltitudeSky::darkness(12.0f, 10.0f, 20.0f),
              game::AltitudeSky::darkness(13.0f, 10.0f, 20.0f));
    EXPECT_EQ(game::AltitudeSky::darkness(5.0f, 10.0f, 10.0f), 0.0f) << "no span: a step";
    EXPECT_EQ(game::AltitudeSky::darkness(10.0f, 10.0f, 10.0f), 1.0f);
}

// These textures repeat sideways, so the last column is drawn right beside the first and the two
// must fit together.
TEST_F(BackgroundSceneTest, RepeatingLayersHaveNoSeam) {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& tex = *fonas->child(i).getComponent<engine::SpriteRenderer>()->sprite.texture();
        const int w = tex.width();
        // Across the seam the picture changes no more than between two neighbouring columns inside it.
        auto columnGap = [&](int a, int b) {
            // Sums the differences of all four channels over the full height, so a mismatch in
            // alpha alone counts too.
            float sum = 0.0f;
            for (int y = 0; y < tex.height(); ++y) {
                const engine::Color p = tex.pixel(a, y);
                const engine::Color q = tex.pixel(b, y);
                sum +=
                    std::fabs(p.a - q.a) + std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
            }
            return sum;
        };
        float inside = 0.0f;
        // Samples neighbouring pairs across the width and keeps the largest gap; a width of 256
        // gives x = 1, 17, up to 241. The texture must be at least 16 wide, or the step w / 16 is
        // 0 and the loop does not end.
        for (int x = 1; x < w; x += w / 16) inside = std::max(inside, columnGap(x - 1, x));
        // The added 1.0 leaves some room where the sampled columns are nearly alike; a largest
        // inner gap of 10 allows 16 at the seam.
        EXPECT_LE(columnGap(w - 1, 0), inside * 1.5f + 1.0f) << fonas->child(i).name();
        // A blank texture would pass the seam check with gaps of 0, so the middle column must also
        // hold more than 5 rows' worth of full alpha.
        float painted = 0.0f;
        for (int y = 0; y < tex.height(); ++y) painted += tex.pixel(w / 2, y).a;
        EXPECT_GT(painted, 5.0f) << fonas->child(i).name() << " is not empty";
    }
}

} // namespace
