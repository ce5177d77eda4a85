#pragma once

#include "engine/render/Camera.hpp"
#include "platform/HouseAdScreens.hpp"

/// Names and tags that the scene builders give objects and the game's components look up. Both sides use
/// these constants, so a renamed object cannot silently drop out of a look-up.
namespace game {

namespace tags {
inline constexpr char kSounds[] = "SM";                ///< the sound object with the nine sound slots
inline constexpr char kScoreManager[] = "ScoreM";      ///< the run state: run record and pickup spawners
inline constexpr char kMenuBackground[] = "FonasMenu"; ///< the menu's background
inline constexpr char kRunBackground[] = "Fonas";      ///< the in-run background root
inline constexpr const char* kMainCamera = engine::Camera::kMainTag;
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

// Screens and panels of the game scene, and the buttons on them, named after what they do so that scripts
// and tests find them.
inline constexpr char kMenu[] = "Menu";
inline constexpr char kHeroSelect[] = "HeroSelect"; ///< the hero selection screen the shop fills
inline constexpr char kShopPlace[] = "ShopPlace";   ///< the shop's scroll view
inline constexpr char kShop[] = "Shop";             ///< the shop object, the scroll view's content
inline constexpr char kPrefs[] = "Prefs";           ///< where the ad placement finds the shop
inline constexpr char kAnimalNext[] = "AnimalNext";
inline constexpr char kAnimalPrev[] = "AnimalPrev";
inline constexpr char kBuyOrUse[] = "BuyOrUse";
inline constexpr char kPowerupNext[] = "PowerupNext";
inline constexpr char kPowerupPrev[] = "PowerupPrev";
inline constexpr char kBuyAsset[] = "BuyAsset";
inline constexpr char kFreeCoins[] = "FreeCoins";
/// The close button of the house interstitial and rewarded video.
inline constexpr const char* kCloseAd = platform::kHouseAdClose;
/// The consent dialog's decline button, which the bot presses.
inline constexpr const char* kConsentDeny = platform::kHouseAdDeny;
inline constexpr char kStatisticsScreen[] = "StatisticsScreen";
inline constexpr char kChallengePanel[] = "ChallengePanel"; ///< opens with a single-player run
inline constexpr char kTurnPanel[] = "TurnPanel";           ///< opens with a two-player run
inline constexpr char kEndWindow[] = "EndWindow";           ///< after a single-player run
inline constexpr char kMatchResult[] = "MatchResult";       ///< after the sixth two-player jump
inline constexpr char kSingle[] = "Single";
inline constexpr char kTrial[] = "Trial";
inline constexpr char kMarathon[] = "Marathon";
inline constexpr char kStatistics[] = "Statistics";
inline constexpr char kMute[] = "Mute";
inline constexpr char kQuit[] = "Quit";
inline constexpr char kAchievements[] = "Achievements";
inline constexpr char kLeaderboard[] = "Leaderboard";
inline constexpr char kFacebook[] = "Facebook";
inline constexpr char kTwitter[] = "Twitter";
inline constexpr char kYouTube[] = "YouTube";
inline constexpr char kMoreApps[] = "MoreApps";
inline constexpr char kBack[] = "Back";
inline constexpr char kPlay[] = "Play";
inline constexpr char kSettings[] = "Settings";
inline constexpr char kSettingsScreen[] = "SettingsScreen";
inline constexpr char kSfxVolume[] = "SfxVolume";
inline constexpr char kMusicVolume[] = "MusicVolume";
inline constexpr char kFullscreen[] = "Fullscreen";
inline constexpr char kGhostSwitch[] = "Ghost";         ///< the settings screen's ghost switch
inline constexpr char kPersonalData[] = "PersonalData"; ///< the settings row that asks for consent again
inline constexpr char kGhost[] = "BestJumpGhost";
inline constexpr char kGhostMarker[] = "ghostMarker";
inline constexpr char kPausePanel[] = "PausePanel";
inline constexpr char kResume[] = "Resume";
inline constexpr char kRestart[] = "Restart";
inline constexpr char kPauseMenu[] = "Menu"; ///< the pause panel's way back to the menu
} // namespace names

namespace prefkeys {
/// Above 0: the player bought the game free of ads (the ad placement and the cross-promotion both stop).
inline constexpr char kAdFree[] = "ads";
} // namespace prefkeys

} // namespace game
