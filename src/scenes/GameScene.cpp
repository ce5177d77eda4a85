#include "scenes/GameScene.hpp"

#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/enableEndWindow.hpp"
#include "game/replay/ReplayRecorder.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/CollectWithOtherParts.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "game/world/GroundStreamer.hpp"
#include "platform/Services.hpp"
#include "profile/UserData.hpp"
#include "scenes/BootLoader.hpp"
#include "scenes/Menus.hpp"
#include "scenes/audio/MusicBank.hpp"
#include "scenes/audio/SoundBank.hpp"
#include "scenes/backgrounds/Backgrounds.hpp"
#include "scenes/heroes/HeroRig.hpp"
#include "scenes/hud/RunHud.hpp"
#include "scenes/menu/PausePanel.hpp"
#include "scenes/pickups/PickupPrefabs.hpp"
#include "scenes/promo/PromoPanel.hpp"
#include "scenes/run/DirectStart.hpp"
#include "scenes/run/GhostRun.hpp"
#include "scenes/world/GroundArt.hpp"
#include "scenes/world/LaunchSite.hpp"
#include "scenes/world/WorldLayout.hpp"
#include "services/AnalyticsLogs.hpp"
#include "ui/DontDestroyBatch.hpp"
#include "ui/Settings.hpp"
#include "ui/flight/GroundMarker.hpp"

namespace scenes {

using engine::Vec2;

namespace {

constexpr float kCameraZ = -10.0f;
constexpr float kWidestPortraitView = 1.0f;

engine::GameObject& buildCamera(engine::Engine& e) {
    engine::GameObject& cam = e.createObject("Main Camera");
    cam.setTag(game::tags::kMainCamera);
    cam.transform().setPosition({layout::kHeroStartX + 3.0f, layout::kRampPoints[0].y, kCameraZ});
    auto& view = cam.addComponent<engine::Camera>();
    view.orthographicSize = game::CameraFollow::kSlowSize;
    // Upright phones see as far ahead as a square screen would, not a sliver of the world.
    view.minAspect = kWidestPortraitView;
    cam.addComponent<game::CameraFollow>().setEnabled(false);
    return cam;
}

void wireController(game::GiraffeControl& control, const RunHud& hud, game::CameraFollow* follow) {
    control.bar = hud.bar;
    control.endManager = hud.endManager;
    control.altitudeMeter = hud.altitudeMeter;
    control.status = hud.status;
    control.statusText = hud.statusText;
    control.counterTimer = hud.countdown;
    control.follow = follow;
    control.holder = hud.holder;
    control.restCountdown = hud.restCountdown;
    control.restCountdownText = hud.restCountdownText;
    control.btn_fire = hud.btnFire;
    control.releaseGiraffe = layout::kReleaseX;
}

/// Every body part collects pickups too and shows its status messages on the run's status panel.
void wireParts(const HeroRig& rig, const RunHud& hud) {
    for (game::CollectWithOtherParts* collect : rig.parts) {
        collect->status = hud.status;
        collect->statusText = hud.statusText;
    }
}

/// The run state, tagged "ScoreM": the run record with its labels and every pickup spawner. It starts
/// inactive; the run start switches it on, and the spawners pick the hero then.
engine::GameObject& buildScoreManager(engine::GameObject& world, const RunHud& hud,
                                      const HeroBodies& heroes) {
    engine::GameObject& o = world.engine().createObject("ScoreManager", &world);
    o.setTag(game::tags::kScoreManager);
    auto& score = o.addComponent<game::ScoreManager>();
    score.distanceT = hud.distanceT;
    score.distanceT1 = hud.distanceT1;
    score.coinsT = hud.coinsT;
    score.p1 = hud.p1;
    score.p2 = hud.p2;
    addCoinSpawners(o, heroes);
    addSlotSpawners(o, heroes);
    o.setActive(false);
    return o;
}

} // namespace

void registerScenes(engine::Engine& engine, const LaunchOptions& launch) {
    engine.registerScene(kBootScene, buildBootScene);
    engine.registerScene(kGameScene, [launch](engine::Engine& e) { buildGameScene(e, launch); });
    engine.addFrameTask(platform::pumpServices);
}

void buildGameScene(engine::Engine& e, const LaunchOptions& launch) {
    // Before anything draws a random number: a replay builds the same world from here.
    const game::ClockMoment sceneStart = game::ClockMoment::of(e);
    e.createObject("ReplayRecorder").addComponent<game::ReplayRecorder>().sceneStart = sceneStart;
    // The profile first: everything after it may read it when it wakes. The reporter next, so that it is in
    // place before anything reports.
    e.createObject("UserData").addComponent<game::UserData>();
    e.createObject("AnalyticsLogs").addComponent<game::AnalyticsLogs>();
    e.createObject("Waterfall").addComponent<game::Waterfall>();
    registerPickupPrefabs(e);
    engine::GameObject& sceneRoot = e.createObject("Scene");
    // Kept across reloads, so the click of a button that reloads the scene plays to its end.
    engine::GameObject& soundRoot = e.createObject("SoundRoot");
    soundRoot.addComponent<game::DontDestroyBatch>();
    buildSoundObject(soundRoot);
    buildMusic(soundRoot);
    engine::GameObject& cam = buildCamera(e);
    auto* follow = cam.getComponent<game::CameraFollow>();

    engine::GameObject& world = e.createObject("World");
    buildLaunchSite(world);
    engine::GameObject& groundRoot = e.createObject(game::names::kGround, &world);
    // The world's shape and look follow the run's seed.
    auto terrainSeed = static_cast<std::uint64_t>(e.random().range(0, 1 << 30));
    auto artSeed = static_cast<std::uint64_t>(e.random().range(0, 1 << 30));
    auto& ground = groundRoot.addComponent<game::GroundStreamer>(game::Terrain(terrainSeed, layout::kGround));
    ground.painter = [artSeed](engine::GameObject& chunk, const game::GroundChunk& shape) {
        // Only a drawn world needs the turf, hills and clouds; a headless run skips the cost.
        if (chunk.engine().renderer()) paintGroundChunk(chunk, shape, artSeed);
    };

    RunHud hud = buildRunHud(sceneRoot);
    hud.countdown->follow = follow;
    hud.groundMarker->ground = ground;
    hud.groundMarker->camera = cam.getComponent<engine::Camera>();
    hud.groundMarker->fromX = layout::kStartLineX;
    // A direct jump ends on the HUD's own panel; a run from the menu goes on through the end-of-run
    // transition to its windows.
    game::enableEndWindow* transition = nullptr;
    if (launch.directStart) {
        addJumpOverPanel(hud);
    } else {
        engine::GameObject& endManager = e.createObject("EndManager");
        transition = &endManager.addComponent<game::enableEndWindow>();
        transition->setEnabled(false);
        endManager.setActive(false);
        hud.endManager = endManager;
    }
    auto& stage = world.addComponent<game::RunStage>();
    stage.follow = follow;
    stage.ingame = hud.root;
    stage.bar = hud.bar;
    stage.countdown = hud.countdown;
    stage.endManager = hud.endManager;
    stage.endTransition = transition;
    HeroBodies heroes{};
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        const HeroRig hero = buildHeroRig(world, kind);
        wireController(*hero.control, hud, follow);
        if (transition) transition->listen(hero.control->jumpEnded);
        wireParts(hero, hud);
        stage.rigs[kind] = hero.rig;
        stage.bodies[kind] = hero.body;
        heroes[static_cast<std::size_t>(kind)] = hero.main;
        buildTrail(world, *hero.main);
        hero.rig->setActive(false);
    }
    stage.scoreManager = buildScoreManager(world, hud, heroes);
    buildGhost(world, stage, ground, launch.ghostTrack);
    stage.fonas = buildBackgrounds(e, cam, heroes);
    follow->giraffe = stage.bodies[0];
    follow->rhino = stage.bodies[1];
    follow->pug = stage.bodies[2];
    follow->croco = stage.bodies[3];
    ground.follow = [follow = engine::Ref<game::CameraFollow>(follow)]() -> engine::Rigidbody2D* {
        return follow ? follow->player.get() : nullptr;
    };

    // The sound object outlives the scene, so the player's volumes are set on the mixer once per build.
    game::Settings::current().applyVolumes();
    game::PauseControl& pause = buildPausePanel(e, stage);
    if (launch.directStart) {
        buildEventSystem(e, nullptr);
        // Last, so that every other object has woken when it starts the jump.
        auto& start = e.createObject("DirectStart").addComponent<DirectStart>();
        start.stage = stage;
        start.hero = launch.hero;
        start.powerups = launch.powerups;
        return;
    }
    RunPieces run;
    run.world = &world;
    run.follow = follow;
    buildEventSystem(e, &buildMenus(e, run, hud, *transition, pause));
    // Over the menu once its banner has arrived; kept across reloads, so later builds remove their copy.
    buildPromoPanel(e, engine::Screen::width() >= engine::Screen::height());
    // The menu comes first; the play button shows the world.
    world.setActive(false);
}

} // namespace scenes
