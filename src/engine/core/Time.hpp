#pragma once

namespace engine {

/// Frame time of the running engine. Inside `fixedUpdate`, `deltaTime` reads `fixedDeltaTime`.
class Time {
public:
    static float deltaTime();
    /// The frame's length even while the engine is paused: for screens that run over a paused game.
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static long frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    /// Longest frame the game simulates; longer frames slow the game down instead of piling up fixed steps.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    static constexpr float kFixedDeltaTime = 0.02f;
};

/// The values behind `Time`, owned by the engine.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    /// Seconds of frames run, paused or not, since the engine began (only differences mean anything).
    double unscaledTime = 0.0;
    float fixedDeltaTime = Time::kFixedDeltaTime;
    float time = 0.0f;
    float accumulator = 0.0f;
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;

    /// Advances the clocks by a frame of `dt` seconds (capped at `Time::kMaxDeltaTime`); a paused frame
    /// moves only the unscaled ones. The engine adds `deltaTime` to the accumulator itself, after the UI.
    void beginFrame(float dt, bool paused);
    /// Whether one more fixed step is due this frame, and if so takes it from the accumulator: the fixed
    /// steps catch up with the frame, and the cap on `deltaTime` bounds how many run.
    bool takeFixedStep();
};

} // namespace engine
