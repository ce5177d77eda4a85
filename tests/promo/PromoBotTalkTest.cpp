/*
 * Steps a seeded engine frame by frame and watches which sprite the talking component puts on its
 * image, first with the full set of frames and then with too few.
 */
#include "promo/PromoBotTalk.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "scenes/promo/PromoArt.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PromoBotTalk, TalksInSpellsNeverRepeatingAFrameNorShowingTheLast) {
    engine::Engine e(7);
    engine::GameObject& bot = e.createObject("promoBot");
    auto& image = bot.addComponent<engine::Image>();
    auto& talk = bot.addComponent<game::PromoBotTalk>();
    talk.talkSprites = scenes::promoart::botFrames();
    const std::vector<engine::Sprite>& frames = talk.talkSprites;
    ASSERT_GE(frames.size(), 4u);
    e.frame(0.016f);
    EXPECT_EQ(image.sprite.name(), frames[0].name()) << "the first frame ends silent";

    // A new frame every step, so a frame drawn twice in a row would stay up for two frames.
    talk.talkSpeedMin = talk.talkSpeedMax = 0.0f;
    std::string previous = frames[0].name();
    // The two counters keep the checks in the loop from passing on a mouth that never moves or
    // never rests.
    int spells = 0, talking = 0;
    for (int i = 0; i < 3000; ++i) {
        e.frame(0.016f);
        const std::string& now = image.sprite.name();
        EXPECT_NE(now, frames.back().name()) << "the last sprite is never shown";
        if (now != frames[0].name()) {
            ++talking;
            EXPECT_NE(now, previous) << "a talking frame twice in a row";
        } else if (previous != frames[0].name()) {
            // A spell is counted when it ends, on the step from a talking frame back to the silent
            // first one. Silent frames may repeat, so only the talking branch compares with the
            // previous name.
            ++spells;
        }
        previous = now;
    }
    EXPECT_GT(spells, 5) << "talks and rests by turns";
    EXPECT_GT(talking, 1000);
}

TEST(PromoBotTalk, TooFewSpritesKeepTheMouthStill) {
    engine::Engine e(7);
    engine::GameObject& bot = e.createObject("promoBot");
    auto& image = bot.addComponent<engine::Image>();
    auto& talk = bot.addComponent<game::PromoBotTalk>();
    std::vector<engine::Sprite> all = scenes::promoart::botFrames();
    // Three sprites are one short of the four the test above asks for, so the image must keep the
    // sprite it is given here.
    talk.talkSprites.assign(all.begin(), all.begin() + 3);
    image.sprite = all[0];
    for (int i = 0; i < 500; ++i) e.frame(0.016f);
    EXPECT_EQ(image.sprite.name(), all[0].name());
}

} // namespace
