#pragma once

/// Names and tags that the scene builders give objects and the game's components look up. Both sides use
/// these constants, so a renamed object cannot silently drop out of a look-up.
namespace game {

namespace tags {
inline constexpr char kSounds[] = "SM";                ///< the sound object with the nine sound slots
inline constexpr char kScoreManager[] = "ScoreM";      ///< the run state: run record and pickup spawners
inline constexpr char kMenuBackground[] = "FonasMenu"; ///< the menu's background
inline constexpr char kRunBackground[] = "Fonas";      ///< the in-run background root
inline constexpr char kMainCamera[] = "MainCamera";
inline constexpr char kCoin[] = "coin";
inline constexpr char kBoost[] = "boost";
inline constexpr char kBackWall[] = "backSiena"; ///< the wall behind the ramp that pushes the hero back right
inline constexpr char kRim[] = "ring";
} // namespace tags

namespace names {
inline constexpr char kGround[] = "ground"; ///< the ground root and each piece of ground under it
inline constexpr char kHill[] = "hill";     ///< a hill on a piece of ground
inline constexpr char kMagnetReach[] =
    "magnetCol"; ///< a coin's child trigger that the coin magnet pulls from
inline constexpr char kRimLeft[] = "colliderThroughLeft";
inline constexpr char kRimRight[] = "colliderThroughRight";
} // namespace names

} // namespace game
