#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Text;
}

namespace game {

/// The run record: one process-wide set of counters for the jump in progress, the powerups acting on it and
/// the two-player match. Other components read and write the static fields directly. A scene reload keeps
/// them; only `restart` clears them. The component itself refreshes the in-run labels every frame.
class ScoreManager : public engine::Component {
public:
    // Thrust multipliers by stronger-thrust level (bought4 = 0, 1, 2).
    inline static float pipiras0 = 0.0f;
    inline static float pipiras1 = 0.0f;
    inline static float pipiras2 = 0.0f;
    // Energy taken per physics step of thrust by energy-saving level (bought1 = 0, 1, 2).
    inline static float sumustinis0 = 0.0f;
    inline static float sumustinis1 = 0.0f;
    inline static float sumustinis2 = 0.0f;

    inline static int boosts = 0;
    /// 0 single player, 1 two-player trial, 2 two-player marathon.
    inline static int multi = 0;

    // Run copies of the six powerups, filled when a single-player run starts; restart leaves them alone.
    inline static int bought0 = 0;
    inline static int bought1 = 0;
    inline static int bought2 = 0;
    inline static int bought3 = 0;
    inline static int bought4 = 0;
    inline static int bought5 = 0;

    /// Metres flown in the current jump.
    inline static int distance = 0;
    inline static int coins = 0;
    inline static int frontflips = 0;
    inline static int backflips = 0;
    inline static int hits = 0;
    inline static int rims = 0;

    // Two-player jumps in metres: jumpPK is player P's K-th jump.
    inline static int jump11 = 0;
    inline static int jump12 = 0;
    inline static int jump13 = 0;
    inline static int jump21 = 0;
    inline static int jump22 = 0;
    inline static int jump23 = 0;
    // Jump pairs won in trial mode.
    inline static int win1 = 0;
    inline static int win2 = 0;

    /// Longest single stay in the air in this run, seconds.
    inline static float longestair = 0.0f;
    /// Greatest height of this run, metres.
    inline static float altitude = 0.0f;
    /// Height of the hero now, metres.
    inline static float currentAltitude = 0.0f;

    // Energy added per rim by energy-per-rim level (bought5 = 0, 1, 2).
    inline static float refill0 = 0.0f;
    inline static float refill1 = 0.0f;
    inline static float refill2 = 0.0f;

    /// Two-player turn 1..6: odd turns are player 1, even turns player 2.
    inline static int multiTurns = 1;

    /// Whether the last single-player jump's bookkeeping found it longer than the profile's longest before
    /// it; the end window reads it, as by then the record already holds this jump.
    inline static bool newBest = false;

    /// Heights and air times as records and readouts keep them: two decimals, cut rather than rounded, in
    /// single precision.
    static float hundredthsDown(float value);

    /// Clears the record for a new run; keeps `multi` and the `bought` copies.
    static void restart();

    // In-run labels, set by the scene.
    engine::Ref<engine::Text> distanceT;
    engine::Ref<engine::Text> distanceT1;
    engine::Ref<engine::Text> coinsT;
    engine::Ref<engine::Text> p1;
    engine::Ref<engine::Text> p2;

protected:
    void awake() override;
    void update() override;
};

} // namespace game
