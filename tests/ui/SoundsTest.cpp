/*
 * Checks when the static Sounds operations start playback, on which source, and what muting
 * changes. Each test builds its own HeroRig, whose sources and profile the operations use without
 * being handed the rig. Results are read from the sources, from the mixer's voice count, which
 * includes one-shots, and from sounding(), a mask with one bit per slot.
 */
#include "game/run/HeroRig.hpp"

#include <gtest/gtest.h>

namespace {

using game::Sounds;
using game::SoundSlot;
using testrig::HeroRig;

// The bit number is the slot's index, so click and buy together read 64 | 128 = 192.
constexpr int kClick = 1 << 6;
constexpr int kBuy = 1 << 7;

TEST(Sounds, EveryOperationPlaysItsSlotWhileSoundIsOn) {
    HeroRig rig;
    Sounds::PlayClick();
    EXPECT_EQ(rig.sounding(), kClick);
    Sounds::PlayBuy();
    EXPECT_EQ(rig.sounding(), kClick | kBuy);

    Sounds::PlaySound(rig.slots[2]);
    EXPECT_TRUE(rig.slots[2]->isPlaying());
    rig.slots[2]->stop();
    EXPECT_FALSE(rig.slots[2]->isPlaying());
}

TEST(Sounds, OneShotsLayerAndTheRandomPitchStaysInRangeOnTheSource) {
    HeroRig rig;
    const int before = rig.mixer->activeVoices();
    Sounds::PlayOncePitchRandom(rig.slots[3]);
    // Copied before the second play, which sets a new pitch on the same source.
    const float firstPitch = rig.slots[3]->pitch;
    Sounds::PlayOncePitchRandom(rig.slots[3]);
    EXPECT_EQ(rig.mixer->activeVoices(), before + 2) << "two coins give two overlapping plays";
    EXPECT_GE(firstPitch, 0.98f);
    EXPECT_LE(firstPitch, 1.02f);
    EXPECT_GE(rig.slots[3]->pitch, 0.98f);
    EXPECT_LE(rig.slots[3]->pitch, 1.02f);
    EXPECT_FALSE(rig.slots[3]->isPlaying()) << "one-shots are not the source's regular playback";
}

TEST(Sounds, MutedNothingStartsButThePlayingSoundCarriesOn) {
    HeroRig rig;
    Sounds::PlaySound(rig.slots[4]);
    rig.profile->mute = 1;
    EXPECT_TRUE(rig.slots[4]->isPlaying()) << "switching sound off does not stop a sound";

    const int before = rig.mixer->activeVoices();
    // Lies outside the random range of 0.98 to 1.02, so a muted call that still drew a pitch would
    // show.
    rig.slots[3]->pitch = 1.5f;
    Sounds::PlayClick();
    Sounds::PlayBuy();
    Sounds::PlayOnce(rig.slots[1]);
    Sounds::PlayOncePitchRandom(rig.slots[3]);
    Sounds::PlaySound(rig.slots[2]);
    EXPECT_EQ(rig.mixer->activeVoices(), before);
    EXPECT_FALSE(rig.slots[2]->isPlaying());
    EXPECT_FLOAT_EQ(rig.slots[3]->pitch, 1.5f);
    // Slot 4 is masked out because it was started before muting and is still playing.
    EXPECT_EQ(rig.sounding() & ~(1 << 4), 0);
}

TEST(Sounds, MutedThrustStaysSilentWhileItsVolumeStillEases) {
    HeroRig rig;
    rig.offRamp();
    rig.profile->mute = 1;
    rig.slots[0]->volume = 0.0f;
    rig.press(true);
    rig.frames(1);
    EXPECT_FALSE(rig.slots[0]->isPlaying());
    // Each pressed frame covers a tenth of the remaining way to 1: 0 becomes 0.1, then 0.1 + 0.09
    // = 0.19. A released frame takes off a tenth: 0.19 * 0.9 = 0.171.
    EXPECT_NEAR(rig.slots[0]->volume, 0.1f, 1e-6f);
    rig.frames(1);
    EXPECT_NEAR(rig.slots[0]->volume, 0.19f, 1e-6f);
    rig.press(false);
    rig.frames(1);
    EXPECT_NEAR(rig.slots[0]->volume, 0.171f, 1e-6f);

    rig.profile->mute = 0;
    rig.press(true);
    rig.frames(1);
    EXPECT_TRUE(rig.slots[0]->isPlaying());
}

TEST(Sounds, SlotsCountOnlyTheObjectsOwnSources) {
    HeroRig rig;
    engine::GameObject* sm = rig.engine.findWithTag("SM");
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(Sounds::slot(sm, SoundSlot::LightHit), rig.sound(SoundSlot::LightHit));
    // The count is the first index past the end; like -1 and a null object, it gives null.
    EXPECT_EQ(Sounds::slot(sm, static_cast<int>(game::kSoundSlotCount)), nullptr);
    EXPECT_EQ(Sounds::slot(sm, -1), nullptr);
    EXPECT_EQ(Sounds::slot(nullptr, 0), nullptr);
    Sounds::PlayOnce(nullptr); // a missing source is no fault
    EXPECT_EQ(rig.sounding(), 0);
    EXPECT_EQ(Sounds::click.get(), rig.sound(SoundSlot::Click));
    EXPECT_EQ(Sounds::buy.get(), rig.sound(SoundSlot::Purchase));
}

} // namespace
