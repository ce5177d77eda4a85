#include "scenes/backgrounds/Backgrounds.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectNames.hpp"
#include "scenes/backgrounds/BackgroundArt.hpp"
#include "scenes/backgrounds/BackgroundTables.hpp"
#include "ui/CloudsOffsetChange.hpp"
#include "ui/DontDestroyFonas.hpp"
#include "ui/FonasFollow.hpp"
#include "ui/MenuFonasOffsetChange.hpp"
#include "ui/OffsetChange.hpp"
#include "ui/VerticalParallax.hpp"

#include <algorithm>
#include <memory>

namespace scenes {

using engine::GameObject;
namespace bd = backdrop;

namespace {

/// A layer's quad: the sprite stretched to the quad's width, repeating its texture once per copy width.
GameObject& buildLayer(engine::Engine& engine, GameObject& root, const bd::Layer& layer,
                       const engine::Sprite& art, bool repeats) {
    GameObject& object = engine.createObject(layer.name, &root);
    object.transform().setLocalPosition({0.0f, layer.y, 0.0f});
    const float artWidth = art.worldSize().x;
    object.transform().setLocalScale({bd::kQuadWidth / artWidth, 1.0f});
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = art;
    r.sortingOrder = layer.order;
    if (repeats) {
        engine::Material& m = r.ensureMaterial();
        m.textureScale = {bd::kQuadWidth / artWidth, 1.0f};
        m.textureOffset = {layer.startOffset, 0.0f};
    }
    auto& parallax = object.addComponent<game::VerticalParallax>();
    parallax.koef = layer.koef;
    parallax.minriba = layer.minriba();
    parallax.setEnabled(false);
    return object;
}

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
    if (auto* cam = camera.getComponent<engine::Camera>()) cam->backgroundColor = bd::kSkyHigh;

    GameObject& fonas = engine.createObject("fonas");
    fonas.setTag(game::tags::kRunBackground);
    addScroll(buildLayer(engine, fonas, bd::kFarMountains, farMountainsSprite(), true), bd::kFarMountains,
              heroes);
    addScroll(buildLayer(engine, fonas, bd::kNearHills, nearHillsSprite(), true), bd::kNearHills, heroes);
    GameObject& clouds = buildLayer(engine, fonas, bd::kClouds, cloudsSprite(), true);
    auto& drift = clouds.addComponent<game::CloudsOffsetChange>();
    drift.velocityKoef = bd::kClouds.velocityKoef;
    drift.setEnabled(false);
    buildLayer(engine, fonas, bd::kSky, skySprite(), false);
    fonas.setActive(false);

    auto& follow = camera.addComponent<game::FonasFollow>();
    follow.fonas = fonas;
    follow.setEnabled(false);

    buildMenuBackdrop(engine, camera);
    return fonas;
}

} // namespace scenes
