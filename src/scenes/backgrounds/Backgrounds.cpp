/*
 * Builds two backdrops: a layered one for the run, left inactive with its movers switched off, and
 * a single picture for the menu, left active. Each run layer is one wide quad whose texture
 * repeats, so sideways motion is a matter of texture offset while a parallax component handles
 * height. The numbers come from the layer table and the pictures from the cached sprite functions.
 * The root is filled first, then the camera is handed to the parallax components, and only then is
 * the root deactivated.
 */
#include "scenes/backgrounds/Backgrounds.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectNames.hpp"
#include "scenes/backgrounds/BackgroundArt.hpp"
#include "scenes/backgrounds/BackgroundTables.hpp"
#include "ui/AltitudeSky.hpp"
#include "ui/CloudsOffsetChange.hpp"
#include "ui/DontDestroyFonas.hpp"
#include "ui/FonasFollow.hpp"
#include "ui/MenuFonasOffsetChange.hpp"
#include "ui/VerticalParallax.hpp"
#include "ui/flight/OffsetChange.hpp"

#include <algorithm>
#include <memory>

namespace scenes {

using engine::GameObject;
namespace bd = backdrop;

namespace {

// Starts disabled, so the layer keeps its built height until the component is enabled. The lowest
// height follows from the table: the far mountains get -1 + (-1 * 0.85) = -1.85.
void addParallax(GameObject& object, const bd::Layer& layer) {
    auto& parallax = object.addComponent<game::VerticalParallax>();
    parallax.koef = layer.koef;
    parallax.minriba = layer.minriba();
    parallax.setEnabled(false);
}

/// A layer's quad: the sprite stretched to the quad's width, repeating its texture once per copy width.
GameObject& buildLayer(engine::Engine& engine, GameObject& root, const bd::Layer& layer,
                       const engine::Sprite& art) {
    GameObject& object = engine.createObject(layer.name, &root);
    object.transform().setLocalPosition({0.0f, layer.y, 0.0f});
    const float artWidth = art.worldSize().x;
    // Scale and texture repeat use the same ratio, so the picture is not stretched: the far
    // mountains are 1024 px at 32 px per unit, 32 units wide, and the 64-unit quad shows two
    // copies at natural size.
    object.transform().setLocalScale({bd::kQuadWidth / artWidth, 1.0f});
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = art;
    r.sortingOrder = layer.order;
    engine::Material& m = r.ensureMaterial();
    m.textureScale = {bd::kQuadWidth / artWidth, 1.0f};
    m.textureOffset = {layer.startOffset, 0.0f};
    addParallax(object, layer);
    return object;
}

// Drift goes by frames, not by the hero's speed: 0.0004 of the clouds' 40-unit copy is 0.016 units
// a frame.
void addDrift(GameObject& layerObject, const bd::Layer& layer) {
    auto& drift = layerObject.addComponent<game::CloudsOffsetChange>();
    drift.velocityKoef = layer.velocityKoef;
    drift.setEnabled(false);
}

/// The sky's colours, bottom to top, as a gradient with no texture: the horizon, a lighter band, then the
/// plain high sky over the upper part.
engine::GradientRenderer& buildSky(engine::Engine& engine, GameObject& root) {
    GameObject& object = engine.createObject(bd::kSky.name, &root);
    object.transform().setLocalPosition({0.0f, bd::kSky.y, 0.0f});
    auto& sky = object.addComponent<engine::GradientRenderer>();
    sky.size = {bd::kQuadWidth, bd::kSky.height};
    // The quad is 40 high and centred on 12, so it spans -8 to 32: the horizon colour sits at -8,
    // the lighter band at 2, and the high sky fills 16 to 32.
    sky.stops = {
        {0.0f, palette::kSkyHorizon}, {0.25f, bd::kSkyMid}, {0.6f, bd::kSkyHigh}, {1.0f, bd::kSkyHigh}};
    sky.sortingOrder = bd::kSky.order;
    addParallax(object, bd::kSky);
    return sky;
}

GameObject& nightSprite(engine::Engine& engine, GameObject& parent, const char* name,
                        const engine::Sprite& art, engine::Vec2 at, int order) {
    GameObject& object = engine.createObject(name, &parent);
    object.transform().setLocalPosition({at, 0.0f});
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = art;
    r.sortingOrder = order;
    return object;
}

/// Stars and the moon in a frame that rides with the camera, wide enough for the zoomed-out view.
GameObject& buildNightSky(engine::Engine& engine, GameObject& root) {
    GameObject& night = engine.createObject("nightSky", &root);
    const engine::Sprite star = starSprite();
    // A fixed seed gives the same stars on every build; adding or reordering draws in the loop
    // rearranges them.
    engine::Random random(41);
    for (int i = 0; i < bd::kStarCount; ++i) {
        const engine::Vec2 at{random.range(-14.0f, 14.0f), random.range(-2.0f, 8.0f)};
        GameObject& s = nightSprite(engine, night, "star", star, at, layers::kSky + 1);
        const float size = random.range(0.6f, 1.4f);
        s.transform().setLocalScale({size, size});
    }
    nightSprite(engine, night, "moon", moonSprite(), bd::kMoonAt, layers::kSky + 2);
    auto& parallax = night.addComponent<game::VerticalParallax>();
    // A koef of 1 with the frame built at height 0 gives a lowest height equal to the camera's own
    // lowest.
    parallax.koef = 1.0f;
    parallax.minriba = bd::kCameraLowest;
    parallax.setEnabled(false);
    return night;
}

// The array's order matters: giraffe, rhino, pug, croco. A differently ordered one would tie the
// scroll to the wrong bodies.
void addScroll(GameObject& layerObject, const bd::Layer& layer, const HeroBodies& heroes) {
    auto& scroll = layerObject.addComponent<game::OffsetChange>();
    scroll.velocityKoef = layer.velocityKoef;
    scroll.giraffe = heroes[0];
    scroll.rhino = heroes[1];
    scroll.pug = heroes[2];
    scroll.croco = heroes[3];
    scroll.setEnabled(false);
}

void buildMenuBackdrop(engine::Engine& engine, const GameObject& camera) {
    const engine::Camera* cam = camera.getComponent<engine::Camera>();
    // Without a camera component the half height falls back to 5, giving a view 10 high and a
    // picture 13 high by 31.2 wide.
    const float viewHeight = 2.0f * (cam ? cam->viewHalfHeight() : 5.0f);
    GameObject& menu = engine.createObject("menuBackdrop");
    menu.setTag(game::tags::kMenuBackground);
    const engine::Vec3 at = camera.transform().position();
    menu.transform().setPosition({at.x, at.y, 0.0f});
    const engine::Sprite art = menuBackdropSprite();
    const engine::Vec2 size = art.worldSize();
    // Tall enough for the view and wide enough for screens up to about 2.4:1.
    const float height = viewHeight * bd::kMenuCover;
    menu.transform().setLocalScale({height * 2.4f / size.x, height / size.y});
    auto& r = menu.addComponent<engine::SpriteRenderer>();
    r.sprite = art;
    r.sortingOrder = bd::kMenuOrder;
    r.ensureMaterial();
    menu.addComponent<game::MenuFonasOffsetChange>().velocityKoef = bd::kMenuDrift;
    menu.addComponent<game::DontDestroyFonas>();
}

} // namespace

GameObject& buildBackgrounds(engine::Engine& engine, GameObject& camera, const HeroBodies& heroes) {
    // Matches the gradient's top stop, so no edge shows where the sky quad ends.
    if (auto* cam = camera.getComponent<engine::Camera>()) cam->backgroundColor = bd::kSkyHigh;

    GameObject& fonas = engine.createObject("fonas");
    fonas.setTag(game::tags::kRunBackground);
    // Creation order sets the child indices: mountains 0, hills 1, clouds 2, sky 3. Insert nothing
    // between them.
    addScroll(buildLayer(engine, fonas, bd::kFarMountains, farMountainsSprite()), bd::kFarMountains, heroes);
    addScroll(buildLayer(engine, fonas, bd::kNearHills, nearHillsSprite()), bd::kNearHills, heroes);
    addDrift(buildLayer(engine, fonas, bd::kClouds, cloudsSprite()), bd::kClouds);
    engine::GradientRenderer& sky = buildSky(engine, fonas);
    // After the four children that the run start and a new turn work with: what only shows high up.
    addDrift(buildLayer(engine, fonas, bd::kHighClouds, highCloudsSprite()), bd::kHighClouds);
    auto& dusk = sky.gameObject().addComponent<game::AltitudeSky>();
    dusk.sky = sky;
    dusk.nightSky = buildNightSky(engine, fonas);
    dusk.from = bd::kDarkFrom;
    dusk.to = bd::kDarkTo;
    dusk.night = bd::kSkyNight;
    dusk.camera = camera.getComponent<engine::Camera>();
    // Must come after the layers and the night sky are built; a parallax added below this loop
    // would not get the camera.
    for (auto* parallax : fonas.getComponentsInChildren<game::VerticalParallax>(true))
        parallax->camera = camera;
    // Activating the root alone does not start parallax, scroll or drift, as those components are
    // disabled separately.
    fonas.setActive(false);

    auto& follow = camera.addComponent<game::FonasFollow>();
    follow.fonas = fonas;
    follow.setEnabled(false);

    buildMenuBackdrop(engine, camera);
    return fonas;
}

} // namespace scenes
