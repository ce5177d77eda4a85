/*
 * Plays a recorded jump again and checks that it comes out the same. The file is read and decoded
 * first, then its save file is put into in-memory services and its seed into a fresh engine, and
 * the driver plays it in a window or headless. The resulting summary is printed and compared with
 * the recorded one. The scratch services, mixer and display are declared before the engine, so
 * they outlive it.
 */
#include "app/ReplayRun.hpp"

#include "app/GameSession.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "driver/ReplayPlayer.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/SdlInput.hpp"
#include "game/replay/ReplayFile.hpp"
#include "platform/Prefs.hpp"
#include "platform/Quoted.hpp"
#include "platform/Services.hpp"
#include "platform/StorageDesktop.hpp"
#include "platform/StorageFake.hpp"
#include "profile/SaveFile.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

namespace app {

namespace {

// Exit code for a file that cannot be read or decoded, apart from the 1 of a replay that differs
// or a picture that was not written.
constexpr int kRefused = 2;

/// The file's bytes; a path that is not a regular file is refused before anything waits on it.
std::string readReplay(const std::string& file) {
    std::ostringstream quiet;
    platform::StorageDesktop folder(std::filesystem::path(file).parent_path(), quiet);
    try {
        return folder.readFile(file);
    } catch (const platform::StorageError& e) {
        // Turned into the decoder's error type so that the caller handles unreadable and
        // undecodable files in one place.
        throw game::ReplayError(e.reason());
    }
}

/// The services of a replay: an in-memory data folder with the jump's save file, nothing else.
class ScratchServices {
public:
    // `prefs_` is built on `storage_`, so `storage_` must stay declared before it.
    explicit ScratchServices(const std::string& profile) : prefs_(storage_) {
        storage_.files[storage_.dataPath() + game::SaveFile::kFileName] = profile;
        saved_ = platform::services();
        platform::services() = {};
        platform::services().storage = &storage_;
        platform::services().prefs = &prefs_;
    }
    ~ScratchServices() { platform::services() = saved_; }
    // The global services point at this object's members, and a copy would put the saved services
    // back a second time.
    ScratchServices(const ScratchServices&) = delete;
    ScratchServices& operator=(const ScratchServices&) = delete;

private:
    platform::StorageFake storage_;
    platform::Prefs prefs_;
    platform::Services saved_;
};

/// Waits so that each frame takes as long as it did when the jump was flown.
class Pacer {
public:
    void wait(float dt) {
        // Frame times add up from one fixed start, so a late wake-up does not shift later frames:
        // with 16 ms frames, waking at 18 ms still leaves the next one due at 32.
        due_ +=
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(dt));
        const auto now = std::chrono::steady_clock::now();
        // Far behind (a stall): start counting again from now instead of rushing.
        if (due_ < now - std::chrono::milliseconds(250)) due_ = now;
        // When less than 250 ms behind, the due time is already past and this returns at once, so
        // the next frames catch up.
        std::this_thread::sleep_until(due_);
    }

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

} // namespace

int replayFile(const Options& opt, const std::string& file) {
    game::Replay replay;
    try {
        replay = game::ReplayFile::decode(readReplay(file));
    } catch (const game::ReplayError& e) {
        std::fprintf(stderr, "rampflight: cannot play the replay %s: %s\n", file.c_str(), e.what());
        return kRefused;
    }
    ScratchServices scratch(replay.profile);
    PendingScreenshot shot(opt);
    std::unique_ptr<engine::Mixer> mixer;
    std::unique_ptr<engine::Display> display;
    if (!opt.headless) {
        mixer = engine::Mixer::createDevice();
        display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Window));
        if (display->kind() != engine::DisplayOptions::Kind::Window) {
            std::fputs("rampflight: no display, so the replay plays headless\n", stderr);
            display.reset();
            mixer.reset();
        }
    }
    // Decided after the fallback above, so a window that could not open takes the same headless
    // path as `--headless`.
    const bool windowed = display != nullptr;
    if (!windowed) {
        mixer = engine::Mixer::createNull();
        display = headlessDisplay(opt, shot.wanted());
    }
    // The seed comes from the recording, not from `--seed`; another one would not repeat the jump.
    engine::Engine engine(replay.seed);
    if (display) display->attach(engine);

    driver::ReplayPlan plan;
    Pacer pacer;
    // Only a window reads live input and waits between frames; headless, the replay runs as fast
    // as it can.
    if (windowed) {
        plan.wrapInput = [&engine, &display](std::unique_ptr<engine::InputSource> inner) {
            return std::make_unique<engine::SdlInput>(engine, display.get(), std::move(inner));
        };
        plan.pace = [&pacer](float dt) { pacer.wait(dt); };
    }
    // `display` is set whenever a picture is wanted: it is the window or the offscreen surface
    // made above.
    if (shot.wanted()) plan.stopAfter = [&](engine::Engine& e) { return shot.takeIfDue(e, *display); };

    const driver::ReplayResult result = driver::playReplay(engine, replay, plan);
    // The picture ended the replay early, so there is no finished jump to compare.
    if (result.stopped) return shot.exitCode(engine);
    const std::string line = result.summary.toJson();
    std::cout << line << std::endl;
    if (!result.divergence.empty()) {
        std::fprintf(stderr, "rampflight: the replay went another way than the jump: %s\n",
                     result.divergence.c_str());
        return 1;
    }
    // The summaries are compared as text, so a change to the JSON's form counts as a difference; a
    // recording without a summary skips the check.
    if (!replay.summary.empty() && line != replay.summary) {
        std::fprintf(stderr, "rampflight: the replay gave another summary than the jump it recorded:\n  %s\n",
                     platform::quoted(replay.summary).c_str());
        return 1;
    }
    return shot.exitCode(engine);
}

} // namespace app
