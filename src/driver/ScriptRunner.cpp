/*
 * Plays the steps through the engine's input, one frame at a time. At each poll the source handed
 * out calls back into the runner, which starts the current step if needed, updates what the script
 * holds down and merges in the bot's input. After the frame, `afterFrame` counts it and asks
 * `finishes` whether to move on, so the two calls must alternate. What is held outlives the step
 * that pressed it: a `keydown` lasts until a `keyup`. The first failure is recorded with its line
 * and ends the script.
 */
#include "driver/ScriptRunner.hpp"

#include "driver/AutoPilot.hpp"
#include "driver/ObjectPaths.hpp"
#include "driver/PilotEyes.hpp"
#include "driver/StateDump.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiScreen.hpp"
#include "platform/Quoted.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace driver {

namespace {

// Game time is a float: a sleep of whole seconds should not wait a frame longer for its last few bits.
constexpr double kTimeSlack = 1e-4;
/// A sleep whose game time stands still this long (a pause, an ad) has waited in vain.
constexpr double kStillSeconds = 600.0;
/// No action waits longer than this in real time, however fast or slow the frames go.
constexpr std::chrono::minutes kWallLimit{15};
/// A tap waits this long (frames run, paused or not) for the screen under it to take presses.
constexpr double kTapPatience = 10.0;

// The switch has no default, so a compiler can warn when a new `ScriptKey` lacks a case. The
// return after it serves values outside the enum.
engine::Key engineKey(ScriptKey key) {
    switch (key) {
    case ScriptKey::Space:
        return engine::Key::Space;
    case ScriptKey::Return:
        return engine::Key::Enter;
    case ScriptKey::Escape:
        return engine::Key::Escape;
    case ScriptKey::Left:
        return engine::Key::Left;
    case ScriptKey::Right:
        return engine::Key::Right;
    case ScriptKey::Up:
        return engine::Key::Up;
    case ScriptKey::Down:
        return engine::Key::Down;
    case ScriptKey::Tab:
        return engine::Key::Tab;
    case ScriptKey::M:
        return engine::Key::M;
    case ScriptKey::P:
        return engine::Key::P;
    case ScriptKey::F11:
        return engine::Key::F11;
    }
    return engine::Key::Space;
}

/// A point of the 1280x720 reference, read as on a screenshot of that size, on the real screen.
engine::Vec2 onScreen(float x, float y) {
    return {x * static_cast<float>(engine::Screen::width()) / engine::Canvas::kReferenceWidth,
            y * static_cast<float>(engine::Screen::height()) / engine::Canvas::kReferenceHeight};
}

// `%g` drops trailing zeros: 600.0 reads "600 s" and 2.5 reads "2.5 s".
std::string secondsText(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", seconds);
    return buf;
}

} // namespace

// The engine owns its input source, while the script's state stays in the runner; this passes each
// poll on through a reference. As a nested class it may call the private `poll`.
class ScriptRunner::Source : public engine::InputSource {
public:
    explicit Source(ScriptRunner& runner) : runner_(runner) {}
    void poll(engine::InputState& next) override { runner_.poll(next); }

private:
    ScriptRunner& runner_;
};

// The bot is made at once, even for a script that does not turn it on; until then `poll` leaves it
// alone.
ScriptRunner::ScriptRunner(engine::Engine& engine, std::vector<Step> steps, std::ostream& out, Shooter shoot)
    : engine_(engine), steps_(std::move(steps)), out_(out), shoot_(std::move(shoot)),
      bot_(makeAutoPilot(engine)), held_(std::make_unique<engine::InputState>()),
      botHeld_(std::make_unique<engine::InputState>()) {}

// Defined here and not in the header, where `AutoPilot` and `InputState` are only declared:
// deleting through the `unique_ptr` members needs the complete types.
ScriptRunner::~ScriptRunner() = default;

std::unique_ptr<engine::InputSource> ScriptRunner::makeInput() {
    return std::make_unique<Source>(*this);
}

// Game time, which can stand still during a pause. Limits that must run out regardless use
// `frameClock` or the wall clock.
double ScriptRunner::now() const {
    return engine_.timeState().time;
}

// Only records the failure, so callers must return by themselves. It reads the line of the current
// step and must therefore run before `next_` moves on.
void ScriptRunner::fail(int code, const std::string& message) {
    failed_ = true;
    exitCode_ = code;
    failure_ = "line " + std::to_string(steps_[next_].line) + ": " + message;
}

double ScriptRunner::frameClock() const {
    return engine_.timeState().unscaledTime;
}

void ScriptRunner::poll(engine::InputState& next) {
    engine::InputState& held = *held_;
    // A finger that lifted last frame is gone; one still down holds still unless the action moves it.
    std::erase_if(held.touches, [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended; });
    for (engine::Touch& t : held.touches) t.phase = engine::TouchPhase::Stationary;
    // Once the script is over no step is touched, but what it still holds goes on reaching the
    // game below.
    if (!over()) {
        // Must come before `applyInput`, which takes `frames_ == 0` to mean the step's first
        // frame.
        begin();
        applyInput(steps_[next_].action);
    }
    const engine::InputState& bot = *botHeld_;
    // Comes after `applyInput`, so `bot on` has the bot playing in that same frame.
    if (botOn_) bot_->poll(*botHeld_);
    // A button or key is down if either the script or the bot holds it. Each entry of `next` is
    // overwritten, so a release by both gets through.
    for (std::size_t b = 0; b < held.mouseHeld.size(); ++b)
        next.mouseHeld[b] = held.mouseHeld[b] || (botOn_ && bot.mouseHeld[b]);
    for (std::size_t k = 0; k < held.keyHeld.size(); ++k)
        next.keyHeld[k] = held.keyHeld[k] || (botOn_ && bot.keyHeld[k]);
    // The bot moves the mouse only to close an ad.
    next.pointer = botOn_ && bot_->closingAd() ? bot.pointer : held.pointer;
    next.touches = held.touches;
    next.touchSupported = held.touchSupported;
}

// Does its work once per step, since `poll` calls it every frame; `afterFrame` clears `begun_`
// when the step is done. Three clocks are noted: game time, time of frames run, and real time.
void ScriptRunner::begin() {
    if (begun_) return;
    begun_ = true;
    startedAt_ = now();
    startedFrameClock_ = frameClock();
    startedWall_ = std::chrono::steady_clock::now();
    frames_ = 0;
    tapDownAt_ = -1;
    touchEnding_ = false;
}

// Runs before each frame of the step, with `frames_` counting those already done. A `key K` is
// thus down in the poll with 0 and up in the poll with 1, giving the game one frame of each.
// Actions without a branch here, such as `sleep`, leave held input as it is.
void ScriptRunner::applyInput(const Action& action) {
    engine::InputState& held = *held_;
    if (const auto* tap = std::get_if<Tap>(&action)) {
        // Tried again every frame until the press happens; the frame after that, the line below
        // lets go.
        if (tapDownAt_ < 0) return pressForTap(*tap);
        held.mouseHeld[0] = false;
    } else if (const auto* pad = std::get_if<Pad>(&action)) {
        // As a controller's button does: the key it stands for, and the hints follow the controller.
        const bool down = pad->kind == Pad::Kind::Down || (pad->kind == Pad::Kind::Tap && frames_ == 0);
        held.keyHeld[static_cast<std::size_t>(engine::keyOfPad(pad->button))] = down;
        held.lastDevice = engine::InputDevice::Controller;
    } else if (const auto* mouse = std::get_if<Mouse>(&action)) {
        if (frames_ == 0) held.pointer = onScreen(mouse->x, mouse->y);
        const bool pressing =
            mouse->kind == Mouse::Kind::Press || (mouse->kind == Mouse::Kind::Click && frames_ == 0);
        // `press` sets this and nothing clears it when the step ends, so the button stays down
        // through later steps, and a `release` elsewhere makes a drag.
        held.mouseHeld[0] = pressing;
    } else if (const auto* key = std::get_if<Key>(&action)) {
        const bool down = key->kind == Key::Kind::Down || (key->kind == Key::Kind::Tap && frames_ == 0);
        held.keyHeld[static_cast<std::size_t>(engineKey(key->key))] = down;
        held.lastDevice = engine::InputDevice::KeyboardMouse;
    } else if (const auto* touch = std::get_if<Touch>(&action)) {
        held.touchSupported = true;
        // The finger lands in the first frame and can lift in the second at the earliest, so even
        // `touch X Y 0` takes two frames.
        if (frames_ == 0) {
            held.touches.push_back({0, onScreen(touch->x, touch->y), engine::TouchPhase::Began});
        } else if (now() - startedAt_ + kTimeSlack >= touch->seconds) {
            for (engine::Touch& t : held.touches) t.phase = engine::TouchPhase::Ended;
            // Lets `finishes` end the step after this frame. The lifted finger is dropped at the
            // next poll, before a following `touch` adds its own with the same id 0.
            touchEnding_ = true;
        }
    } else if (const auto* bot = std::get_if<Bot>(&action)) {
        botOn_ = bot->on;
        // Forgets what the bot was holding, so a later `bot on` does not start with old presses.
        if (!botOn_) *botHeld_ = {};
    }
}

// A missing or covered button fails at once, so a script has to `wait` for one that is still to
// appear. Just one case is given time: a top screen that does not take input yet.
void ScriptRunner::pressForTap(const Tap& tap) {
    engine::InputState& held = *held_;
    const engine::Button* button = findTappable(engine_, tap.name);
    if (!button)
        return fail(3, "tap " + platform::quoted(tap.name) + ": no active, interactable button of that name");
    if (const engine::UiScreen* over = coveringScreen(engine_, button->gameObject()))
        return fail(3, "tap " + platform::quoted(tap.name) + ": covered by the screen " +
                           platform::quoted(pathOf(over->gameObject())));
    const engine::ScreenStack* stack = engine::ScreenStack::find(engine_);
    const engine::UiScreen* top = stack ? stack->top() : nullptr;
    if (top && !top->acceptsInput()) {
        // The screen is still there to be read: a player's press would not count yet.
        if (frameClock() - startedFrameClock_ > kTapPatience)
            fail(3, "tap " + platform::quoted(tap.name) + ": its screen never took presses");
        // `tapDownAt_` is still -1, so the step goes on and the next poll tries again.
        return;
    }
    const std::optional<engine::Vec2> at = tapPoint(*button);
    if (!at || !bringIntoView(engine_, *button))
        return fail(3, "tap " + platform::quoted(tap.name) + ": it cannot be pressed where it is");
    // Asked for a second time because bringing the button into view may have moved it; `at` could
    // point to where it was.
    held.pointer = *tapPoint(*button);
    held.mouseHeld[0] = true;
    held.lastDevice = engine::InputDevice::KeyboardMouse;
    tapDownAt_ = frames_;
}

// A failure during the poll makes `over()` true already, so the frame is not counted and the step
// is not judged.
bool ScriptRunner::afterFrame() {
    if (over()) return true;
    ++frames_;
    if (!failed_ && finishes(steps_[next_].action)) {
        ++next_;
        // Makes the next poll start the following step with fresh clocks and a frame count of 0.
        begun_ = false;
    }
    return over();
}

bool ScriptRunner::finishes(const Action& action) {
    // The slack favours finishing: for `sleep 2`, a clock that has reached 1.99995 counts as
    // 2.00005 and the step ends in this frame.
    const double elapsed = now() - startedAt_ + kTimeSlack;
    const double framesRun = frameClock() - startedFrameClock_ + kTimeSlack;
    // Comes first, so it covers every kind of action, including a `frames` with a huge count.
    if (std::chrono::steady_clock::now() - startedWall_ > kWallLimit) {
        fail(3, "the action did not end in " + std::to_string(kWallLimit.count()) + " minutes of real time");
        return false;
    }
    if (const auto* sleep = std::get_if<Sleep>(&action)) {
        if (elapsed >= sleep->seconds) return true;
        // `sleep 5` fails once 605 seconds of frames have run without 5 seconds of game time
        // passing.
        if (framesRun >= sleep->seconds + kStillSeconds)
            fail(3, "sleep " + secondsText(sleep->seconds) + ": game time stood still (paused, or an ad up)");
        return false;
    }
    // `frames 0` still takes one frame, as a step is judged only after a frame has run.
    if (const auto* frames = std::get_if<Frames>(&action)) return frames_ >= std::max(frames->count, 1L);
    if (const auto* wait = std::get_if<Wait>(&action)) {
        // Looked up before the time limit, so a match in the very last frame counts, and `wait
        // NAME 0` succeeds if the object is ready after one frame.
        if (findReady(engine_, wait->name)) return true;
        // Counted in frames run, paused or not: a pause or an ad must not make a wait endless.
        if (framesRun >= wait->timeout)
            fail(3, "wait " + platform::quoted(wait->name) + ": nothing of that name was ready after " +
                        secondsText(wait->timeout));
        return false;
    }
    // Leaves a frame for the release: pressed at count 5, let go in the poll at 6, done at 7.
    if (std::holds_alternative<Tap>(action)) return tapDownAt_ >= 0 && frames_ >= tapDownAt_ + 2;
    if (const auto* pad = std::get_if<Pad>(&action)) return frames_ >= (pad->kind == Pad::Kind::Tap ? 2 : 1);
    if (const auto* mouse = std::get_if<Mouse>(&action))
        return frames_ >= (mouse->kind == Mouse::Kind::Click ? 2 : 1);
    if (const auto* key = std::get_if<Key>(&action)) return frames_ >= (key->kind == Key::Kind::Tap ? 2 : 1);
    if (std::holds_alternative<Touch>(action)) return touchEnding_;
    if (const auto* shot = std::get_if<Screenshot>(&action)) {
        // The first test matters because calling an empty `std::function` throws. A failed shot
        // still reports the step as finished; the recorded failure is what stops the script.
        if (!shoot_ || !shoot_(shot->file))
            fail(1, "screenshot " + platform::quoted(shot->file) + " was not written");
        return true;
    }
    if (std::holds_alternative<Dump>(action)) {
        // `endl` flushes, so a program reading the output gets the line while the game is still
        // running.
        out_ << dumpLine(engine_) << std::endl;
        return true;
    }
    if (std::holds_alternative<Quit>(action)) {
        // Points at the last step, and `afterFrame` then adds one: with 10 steps, 9 becomes 10 and
        // the script is over, without a failure.
        next_ = steps_.size() - 1;
        return true;
    }
    return true; // bot on/off: its one frame
}

} // namespace driver
