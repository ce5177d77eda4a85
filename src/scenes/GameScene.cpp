#include "scenes/GameScene.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UserData.hpp"
#include "scenes/BootLoader.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/art/WorldSprites.hpp"
#include "scenes/audio/SoundBank.hpp"
#include "scenes/heroes/HeroRig.hpp"
#include "scenes/run/DirectStart.hpp"
#include "scenes/run/RunStage.hpp"
#include "scenes/world/GroundArt.hpp"
#include "scenes/world/GroundStreamer.hpp"
#include "scenes/world/LaunchSite.hpp"
#include "scenes/world/WorldLayout.hpp"

namespace scenes {

using engine::Vec2;

namespace {

constexpr float kCameraZ = -10.0f;
/// The sky sits far behind the world, on the camera, until the scrolling backgrounds take over.
constexpr float kBackdropZ = 50.0f;

engine::GameObject& buildCamera(engine::Engine& e) {
    engine::GameObject& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({layout::kHeroStartX + 3.0f, layout::kRampPoints[0].y, kCameraZ});
    auto& camera = cam.addComponent<engine::Camera>();
    camera.orthographicSize = game::CameraFollow::kSlowSize;
    camera.backgroundColor = palette::kSkyHorizon;
    cam.addComponent<game::CameraFollow>().setEnabled(false);

    engine::GameObject& sky = e.createObject("sky", &cam);
    sky.transform().setLocalPosition({0.0f, 0.0f, kBackdropZ});
    art::show(sky, art::skyBackdrop(), layers::kSky);
    return cam;
}

void wireController(game::GiraffeControl& control, const RunHud& hud) {
    control.bar = hud.bar;
    control.endManager = hud.endManager;
    control.altitudeMeter = hud.altitudeMeter;
    control.status = hud.status;
    control.counterTimer = hud.countdown;
    control.holder = hud.holder;
    control.btn_fire = hud.btnFire;
    control.releaseGiraffe = layout::kReleaseX;
}

void buildScoreManager(engine::GameObject& world, const RunHud& hud) {
    engine::GameObject& o = world.engine().createObject("ScoreManager", &world);
    auto& score = o.addComponent<game::ScoreManager>();
    score.distanceT = hud.distanceT;
    score.distanceT1 = hud.distanceT1;
    score.coinsT = hud.coinsT;
    score.p1 = hud.p1;
    score.p2 = hud.p2;
}

} // namespace

LaunchOptions& launchOptions() {
    static LaunchOptions options;
    return options;
}

void registerScenes(engine::Engine& engine) {
    engine.registerScene(kBootScene, buildBootScene);
    engine.registerScene(kGameScene, buildGameScene);
}

void buildGameScene(engine::Engine& e) {
    // The profile first: everything after it may read it when it wakes.
    e.createObject("UserData").addComponent<game::UserData>();
    engine::GameObject& sceneRoot = e.createObject("Scene");
    buildSoundObject(sceneRoot);
    engine::GameObject& cam = buildCamera(e);
    auto* follow = cam.getComponent<game::CameraFollow>();

    engine::GameObject& world = e.createObject("World");
    buildLaunchSite(world);
    engine::GameObject& groundRoot = e.createObject("ground", &world);
    // The world's shape and look follow the run's seed.
    auto terrainSeed = static_cast<std::uint64_t>(e.random().range(0, 1 << 30));
    auto artSeed = static_cast<std::uint64_t>(e.random().range(0, 1 << 30));
    auto& ground = groundRoot.addComponent<GroundStreamer>(Terrain(terrainSeed));
    ground.painter = [artSeed](engine::GameObject& chunk, const GroundChunk& shape) {
        // Only a drawn world needs the turf, hills and clouds; a headless run skips the cost.
        if (chunk.engine().renderer()) paintGroundChunk(chunk, shape, artSeed);
    };

    RunHud hud = buildRunHud(sceneRoot);
    buildScoreManager(world, hud);
    auto& stage = world.addComponent<RunStage>();
    stage.hud = hud;
    stage.follow = follow;
    stage.ground = ground;
    for (int kind = 0; kind < kHeroCount; ++kind) {
        engine::GameObject& rig = buildHeroRig(world, kind);
        engine::GameObject& main = rig.child(0);
        wireController(*main.getComponent<game::GiraffeControl>(), hud);
        stage.rigs[kind] = rig;
        stage.bodies[kind] = main.getComponent<engine::Rigidbody2D>();
        rig.setActive(false);
    }
    follow->giraffe = stage.bodies[0];
    follow->rhino = stage.bodies[1];
    follow->pug = stage.bodies[2];
    follow->croco = stage.bodies[3];
    ground.follow = [follow = engine::Ref<game::CameraFollow>(follow)]() -> engine::Rigidbody2D* {
        return follow ? follow->player.get() : nullptr;
    };

    const LaunchOptions& launch = launchOptions();
    if (launch.directStart) world.addComponent<DirectStart>().hero = launch.hero;
}

} // namespace scenes
