// The music: which loop plays when, how the two crossfade and duck, and that no sound card means no music.
#include "ui/menu/MusicPlayer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "scenes/audio/MusicBank.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::MusicPlayer;
using testsupport::GameMenu;

struct Music : GameMenu {
    MusicPlayer* player = nullptr;

    /// The menu with stand-in loops on the player, as a run with a sound card would have.
    void openWithLoops() {
        open();
        player = engine.findObjectOfType<MusicPlayer>(true);
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->menu) << "no sound device, so no music was made";
        EXPECT_FALSE(player->flight);
        const auto tone = engine::AudioClip::fromFloat("tone", 1000, 1, std::vector<float>(4000, 0.1f));
        for (auto* loop : {&player->menu, &player->flight}) {
            auto& src = player->gameObject().addComponent<engine::AudioSource>();
            src.clip = tone;
            src.loop = true;
            src.bus = engine::Bus::Music;
            src.volume = 0.0f;
            *loop = &src;
        }
    }
    float menuVolume() const { return player->menu->volume; }
    float flightVolume() const { return player->flight->volume; }
};

TEST_F(Music, TheMenuLoopFadesInAndCrossfadesIntoTheDuckedFlightLoop) {
    openWithLoops();
    frames(45); // half the fade
    EXPECT_NEAR(menuVolume(), 0.5f, 0.02f);
    EXPECT_TRUE(player->menu->isPlaying());
    EXPECT_FALSE(player->flight->isPlaying());
    frames(60);
    EXPECT_FLOAT_EQ(menuVolume(), 1.0f);

    click("Single");
    key(engine::Key::Enter); // Play: the world shows, the flight loop takes over
    frames(44);
    EXPECT_NEAR(menuVolume(), 0.5f, 0.03f);
    EXPECT_NEAR(flightVolume(), 0.5f, 0.03f);
    EXPECT_NEAR(menuVolume() + flightVolume(), 1.0f, 1e-4f) << "a crossfade keeps the level";
    frames(60);
    EXPECT_FALSE(player->menu->isPlaying()) << "faded out, stopped";
    EXPECT_FLOAT_EQ(flightVolume(), 1.0f);

    click("ChallengePanel"); // the countdown starts: the music ducks under it
    frames(120);
    EXPECT_FLOAT_EQ(player->target().flight, MusicPlayer::kDucked);
    EXPECT_FLOAT_EQ(flightVolume(), MusicPlayer::kDucked);
    frames(90); // the countdown is over
    EXPECT_FLOAT_EQ(player->target().flight, 1.0f);
}

TEST_F(Music, TheSoundSwitchFadesEverythingOutAndBackIn) {
    openWithLoops();
    frames(100);
    click("Mute");
    ASSERT_NE(profile().mute, 0);
    frames(100);
    EXPECT_FLOAT_EQ(menuVolume(), 0.0f);
    EXPECT_FALSE(player->menu->isPlaying());
    click("Mute");
    frames(100);
    EXPECT_FLOAT_EQ(menuVolume(), 1.0f);
    EXPECT_TRUE(player->menu->isPlaying());
}

TEST(MusicBank, TwoDistinctSeamlessLoopsBelowTheEffects) {
    const scenes::MusicBank& bank = scenes::MusicBank::get();
    for (const auto& clip : {bank.menu, bank.flight}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 10.0f);
        float peak = 0.0f;
        for (std::size_t i = 0; i < clip->frameCount(); ++i)
            peak = std::max(peak, std::abs(clip->sample(i, 0)));
        EXPECT_NEAR(peak, 0.32f, 0.01f);
        // Looped without a click: the end runs into the start.
        const std::size_t n = clip->frameCount();
        EXPECT_LT(std::abs(clip->sample(n - 1, 0) - clip->sample(0, 0)), 0.05f);
    }
    EXPECT_NE(bank.menu->length(), bank.flight->length());
}

} // namespace
