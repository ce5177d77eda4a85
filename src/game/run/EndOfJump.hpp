#pragma once

namespace game {

/// What happens to a jump once the hero lies still: it is reported to analytics in every mode; a two-player
/// jump is filed into the match (and a finished trial pair judged); a single-player jump goes to the
/// leaderboard, unlocks the achievements it reached, and adds to the profile's totals, records and coins,
/// which are then saved. Keeps no state; reads and writes the run record and the profile.
class EndOfJump {
public:
    /// Called once per jump by the hero controller, after it stopped itself and the camera, before the end
    /// window opens.
    static void run();
};

} // namespace game
