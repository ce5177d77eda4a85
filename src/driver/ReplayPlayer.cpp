#include "driver/ReplayPlayer.hpp"

#include "driver/JumpWatch.hpp"
#include "engine/core/Engine.hpp"
#include "game/flow/Go.hpp"
#include "game/flow/PauseControl.hpp"
#include "game/flow/RunStart.hpp"
#include "game/run/RunStage.hpp"
#include "profile/UserData.hpp"
#include "scenes/GameScene.hpp"

namespace driver {

namespace {

using engine::Key;

// Frames the menu runs before the recorded start: enough for every static body to be in the physics world
// and every component of the menu to have started, as in a game that sat at the menu.
constexpr int kMenuFrames = 10;

/// A replay watches; nothing it shows takes input or pauses by itself.
void quiet(engine::Engine& engine) {
    engine.input().setUiStep({});
    if (auto* pause = engine.findObjectOfType<game::PauseControl>(true)) pause->setEnabled(false);
}

/// A restart's scene presses the buttons itself in its first frame, from the pause control's start, so that
/// runs once before the replay quiets it.
void startAgainAsRecorded(engine::Engine& engine) {
    engine.input().setUiStep({});
    game::PauseControl::restartMode = 0;
}

} // namespace

void ReplayInput::poll(engine::InputState& next) {
    if (atNextPoll) {
        // The hook is moved out and the member cleared before the call, so it cannot run a second
        // time at a later poll.
        auto hook = std::move(atNextPoll);
        atNextPoll = {};
        hook();
    }
    const game::FrameInput& f = frame;
    next.mouseHeld[0] = f.mouse;
    next.mousePressed[0] = f.mouseDown;
    next.mouseReleased[0] = f.mouseUp;
    next.key(Key::Space) = f.space;
    next.keyPressed[static_cast<int>(Key::Space)] = f.spaceDown;
    next.keyReleased[static_cast<int>(Key::Space)] = f.spaceUp;
    next.touchSupported = f.touchSupported;
    next.touches.clear();
    for (int i = 0; i < f.touches; ++i) {
        engine::Touch t;
        t.fingerId = i;
        // Only finger 0 can begin: two touches with `touchBegan` set give finger 0 as Began and
        // finger 1 as Stationary.
        t.phase = i == 0 && f.touchBegan ? engine::TouchPhase::Began : engine::TouchPhase::Stationary;
        next.touches.push_back(t);
    }
}

ReplayResult playReplay(engine::Engine& engine, const game::Replay& replay, const ReplayPlan& plan) {
    const bool menu = replay.start == game::ReplayStart::Menu;
    const bool restart = replay.start == game::ReplayStart::Restart;
    scenes::LaunchOptions launch;
    launch.directStart = !menu && !restart;
    if (launch.directStart) {
        launch.hero = replay.hero;
        launch.powerups = replay.powerups;
    }
    scenes::registerScenes(engine, launch);
    auto input = std::make_unique<ReplayInput>();
    ReplayInput& feed = *input;
    engine.input().setSource(plan.wrapInput ? plan.wrapInput(std::move(input)) : std::move(input));

    replay.scene.restore(engine);
    engine.loadSceneNow(scenes::kGameScene);
    if (restart) {
        startAgainAsRecorded(engine);
    } else {
        quiet(engine);
    }
    if (menu) {
        for (int i = 0; i < kMenuFrames; ++i) engine.frame(engine::Time::kFixedDeltaTime);
        // The recorded play button's press, where the user interface would have taken it.
        feed.atNextPoll = [&engine, &replay] {
            replay.run.restore(engine);
            game::selectMode(0);
            if (auto* go = engine.findObjectOfType<game::Go>(true)) go->go();
        };
    }

    ReplayResult result;
    JumpWatch watch;
    const long total = replay.frameCount();
    long played = 0;
    for (const game::FrameRun& run : replay.frames) {
        for (std::uint32_t i = 0; i < run.count; ++i) {
            engine.setPaused(run.input.paused);
            if (game::UserData* profile = game::UserData::Instance.get())
                profile->mute = run.input.muted ? 1 : 0;
            feed.frame = run.input;
            if (plan.pace) plan.pace(run.input.dt);
            engine.frame(run.input.dt);
            ++played;
            if (restart && played == 1) {
                // Left set if the scene had no pause control to take it.
                game::PauseControl::restartMode = -1;
                quiet(engine);
            }
            if (std::optional<game::JumpSummary> s = watch.afterFrame(engine)) {
                result.summary = *s;
                result.ended = played == total;
                if (!result.ended)
                    result.divergence =
                        "the jump ended at frame " + std::to_string(played) + " of " + std::to_string(total);
                return result;
            }
            if ((plan.stopAfter && plan.stopAfter(engine)) || engine.quitRequested()) {
                result.stopped = true;
                break;
            }
        }
        if (result.stopped) break;
    }
    if (game::RunStage* stage = game::RunStage::find(engine))
        result.summary = game::JumpSummary::ofRecord(*stage);
    result.summary.seed = engine.seed();
    result.summary.end = result.stopped ? "stopped" : "frame-limit";
    if (!result.stopped)
        result.divergence = "the jump did not end in its " + std::to_string(total) + " frames";
    return result;
}

} // namespace driver
