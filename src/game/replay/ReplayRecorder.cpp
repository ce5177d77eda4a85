/*
 * Builds one Replay in memory while a jump is flown: runStarting opens it with the seed, clock and
 * profile bytes, lateUpdate adds a frame per call, and finish adds the summary and hands it on
 * once the stage reports the jump over. A filled replay_ and a live stage_ mark a recording in
 * progress; finish clears both, so later frames are ignored until the next runStarting. Paused
 * frames are recorded as well, but the game frame count and the ghost's poses advance only while
 * the game runs.
 */
#include "game/replay/ReplayRecorder.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/replay/ReplayShelf.hpp"
#include "game/run/JumpSummary.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "platform/Services.hpp"
#include "platform/Storage.hpp"
#include "profile/UserData.hpp"
#include "ui/Sounds.hpp"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

using engine::Key;

/// What the widgets left of the input: the jump's presses and the taps that close its panels, which a
/// replay feeds back with no widgets and no screen blocking anything.
FrameInput seenThisFrame(const engine::Engine& engine) {
    const engine::Input& input = engine.input();
    FrameInput f;
    f.dt = engine.timeState().unscaledDeltaTime;
    f.paused = engine.paused();
    f.muted = Sounds::muted();
    f.mouse = input.freeMouse(0);
    f.mouseDown = input.freeMouseDown(0);
    f.mouseUp = input.freeMouseUp(0);
    f.space = input.freeKey(Key::Space);
    f.spaceDown = input.freeKeyDown(Key::Space);
    f.spaceUp = input.freeKeyUp(Key::Space);
    f.touchSupported = input.current().touchSupported;
    const std::vector<engine::Touch> touches = input.freeTouches();
    // The count is capped before it is narrowed to a byte: 70 touches are stored as 63, while the
    // loop below still looks at all 70.
    f.touches = static_cast<std::uint8_t>(std::clamp(static_cast<int>(touches.size()), 0, 63));
    for (const engine::Touch& t : touches)
        if (t.phase == engine::TouchPhase::Began) f.touchBegan = true;
    return f;
}

void keepOnShelf(const Replay& replay) {
    platform::Storage* storage = platform::services().storage;
    if (!storage) return;
    try {
        ReplayShelf(*storage).keep(replay);
    } catch (const std::exception&) {
        // The storage has told the player once; the game goes on without this replay.
    }
}

} // namespace

void ReplayRecorder::awake() {
    Instance.take(this);
    setRunsWhilePaused(true);
}

void ReplayRecorder::onDestroy() {
    Instance.release(*this);
}

// A start during an unfinished recording replaces it, which is how an abandoned jump gets dropped.
void ReplayRecorder::runStarting(ReplayStart start) {
    RunStage* stage = RunStage::find(engine());
    if (!stage) return;
    stage_ = stage;
    Replay r;
    r.gameVersion = RAMPFLIGHT_VERSION;
    r.seed = engine().seed();
    r.start = start;
    r.scene = sceneStart;
    r.run = ClockMoment::of(engine());
    // Taken before the jump is flown, so what the jump later adds to the profile is not in these
    // bytes.
    if (const UserData* profile = UserData::Instance.get()) r.profile = profile->saveBytes();
    replay_ = std::move(r);
    gameFrames_ = 0;
    countdownAt_.reset();
    nextPoseAt_ = 0.0f;
}

void ReplayRecorder::lateUpdate() {
    RunStage* stage = stage_.get();
    if (!replay_ || !stage) return;
    // Recording comes before the end test, so the frame that ends the jump is part of the replay.
    record(*stage);
    if (stage->jumpOver()) finish(*stage);
}

void ReplayRecorder::record(RunStage& stage) {
    const engine::TimeState& clock = engine().timeState();
    if (replay_->frames.empty()) {
        // What the start chose: the hero being flown and the powerups moved into the run.
        replay_->hero = stage.heroKind();
        replay_->powerups = {ScoreManager::bought0, ScoreManager::bought1, ScoreManager::bought2,
                             ScoreManager::bought3, ScoreManager::bought4, ScoreManager::bought5};
        startedAt_ = clock.time;
    }
    replay_->addFrame(seenThisFrame(engine()));
    if (engine().paused()) return;
    ++gameFrames_;
    samplePose(stage);
}

void ReplayRecorder::samplePose(RunStage& stage) {
    const float now = engine().timeState().time;
    if (!countdownAt_) {
        const counter* countdown = stage.countdown.get();
        if (!countdown || !countdown->enabled()) return;
        countdownAt_ = now;
    }
    const engine::Rigidbody2D* body = stage.hero();
    const float t = now - *countdownAt_;
    // The small tolerance accepts a frame that falls a rounding error short of the due time.
    if (!body || t + 1e-4f < nextPoseAt_) return;
    const engine::Vec3 at = body->transform().position();
    replay_->ghost.samples.push_back({t, at.x, at.y, body->rotation()});
    // Counted from the due time, not from t, so late frames do not add up to a drift: with an
    // interval of 0.1, a pose taken at 0.13 leaves the next one due at 0.2, not 0.23.
    nextPoseAt_ += GhostTrack::kSampleInterval;
}

void ReplayRecorder::finish(RunStage& stage) {
    const JumpSummary s =
        JumpSummary::atRest(stage, replay_->seed, gameFrames_, engine().timeState().time - startedAt_);
    replay_->summary = s.toJson();
    replay_->ghost.distance = s.distance;
    if (keep) {
        keep(*replay_);
    } else {
        keepOnShelf(*replay_);
    }
    replay_.reset();
    stage_.reset();
}

} // namespace game
