/*
 * Runs small display components frame by frame in a bare Engine and checks the values they leave
 * on materials, transforms, graphics and animators. Each case builds its objects, sets the
 * component's inputs, advances the frames and reads the result back. Objects go with their Engine,
 * but ScoreManager::bought4, FonasFade::fadeout and UserData::Instance are static and outlive it.
 * A test that uses one of them therefore sets it before the first frame and puts it back at the
 * end, or later tests would inherit it.
 */
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UserData.hpp"
#include "ui/FonasFade.hpp"
#include "ui/ImageFadeOut.hpp"
#include "ui/ScaleX.hpp"
#include "ui/animationSpeed.hpp"
#include "ui/blinktap.hpp"
#include "ui/blinktapText.hpp"
#include "ui/fireAnimation.hpp"
#include "ui/flight/scaleFire.hpp"
#include "ui/textAppear.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Vec2;

constexpr float kFrame = 1.0f / 64.0f; // exact in binary: 0.5 s is 32 frames

TEST(fireAnimation, FlameStepsAQuarterUpEachTimeTheTimerPassesAnimSpeedAndWrapsAtOne) {
    struct Case {
        Vec2 start;
        std::vector<Vec2> expected;
    };
    // The second case starts at x 0.3 and expects x 0 from the first step on, so a step replaces
    // the whole offset. After 0.75 comes 0; an offset of 1 is not expected.
    const Case cases[] = {{{0.0f, 0.0f}, {{0, 0.25f}, {0, 0.5f}, {0, 0.75f}, {0, 0}, {0, 0.25f}}},
                          {{0.3f, 0.5f}, {{0, 0.75f}, {0, 0}, {0, 0.25f}}}};
    for (const Case& c : cases) {
        Engine e;
        auto& flame = e.createObject("fire").addComponent<engine::SpriteRenderer>();
        // The material has to exist before the loop, which reads flame.material directly.
        flame.ensureMaterial().textureOffset = c.start;
        flame.gameObject().addComponent<game::fireAnimation>();
        std::vector<Vec2> seen;
        std::vector<int> changedAt;
        Vec2 last = c.start;
        // Five steps need 5 * 13 = 65 frames. The limit of 1000 ends the loop if the flame stands
        // still, and the shorter list then fails the comparison.
        for (int frame = 1; seen.size() < c.expected.size() && frame < 1000; ++frame) {
            e.frame(kFrame);
            // Exact comparison works because multiples of a quarter have no rounding error in
            // binary.
            if (flame.material->textureOffset != last) {
                last = flame.material->textureOffset;
                seen.push_back(last);
                changedAt.push_back(frame);
            }
        }
        EXPECT_EQ(seen, c.expected);
        // 0.2 s is passed on the 13th frame (13/64 s); the timer then starts again from 0.
        for (std::size_t i = 0; i < changedAt.size(); ++i)
            EXPECT_EQ(changedAt[i], 13 * static_cast<int>(i + 1));
    }
}

TEST(scaleFire, FlameSizeFollowsTheStrongerThrustLevel) {
    struct Case {
        int level;
        Vec2 expected;
    };
    // Levels 0 to 2 have a size of their own. Levels 3 and -1 expect the starting scale back, so a
    // level outside that range must leave the transform alone.
    const Case cases[] = {{0, {0.532f, 0.641f}},
                          {1, {0.653f, 0.723f}},
                          {2, {0.817f, 0.852f}},
                          {3, {2.0f, 3.0f}},
                          {-1, {2.0f, 3.0f}}};
    for (const Case& c : cases) {
        Engine e;
        game::ScoreManager::bought4 = c.level;
        GameObject& fire = e.createObject("fire");
        // No level from 0 to 2 gives (2, 3), so finding it afterwards means that nothing was
        // written.
        fire.transform().setLocalScale({2.0f, 3.0f});
        fire.addComponent<game::scaleFire>();
        e.frame(kFrame);
        EXPECT_EQ(fire.transform().localScale(), c.expected) << "level " << c.level;
    }
    game::ScoreManager::bought4 = 0;
}

TEST(ScaleX, StretchesWithTheHeroPastMinusFiveAndHoldsBefore) {
    Engine e;
    GameObject& hero = e.createObject("giraffe");
    GameObject& bar = e.createObject("progress");
    bar.addComponent<game::ScaleX>().giraffe = hero;
    // The steps share one bar and depend on their order, as a held step expects what the step
    // before it left. The two stretched values fit x + 7: 3 gives 10 and -4.5 gives 2.5. At
    // exactly -5 the bar stays at 10 and does not go to 2, so the limit itself belongs to the
    // holding side.
    const std::pair<float, Vec2> steps[] = {
        {3.0f, {10.0f, 1.0f}}, {-5.0f, {10.0f, 1.0f}}, {-4.5f, {2.5f, 1.0f}}, {-30.0f, {2.5f, 1.0f}}};
    for (const auto& [x, expected] : steps) {
        hero.transform().setPosition({x, 8.0f, 0.0f});
        e.frame(kFrame);
        EXPECT_EQ(bar.transform().localScale(), expected) << "hero at " << x;
    }
}

/// Shown (1) or hidden (0) in each of the first `frames` frames.
template <class Blinker, class GraphicT> std::vector<int> blinkPattern(int frames) {
    Engine e;
    GameObject& o = e.createObject("tap");
    auto& g = o.addComponent<GraphicT>();
    o.addComponent<Blinker>();
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
        e.frame(kFrame);
        // Sampled after the frame has run, so entry 0 is the state at the end of the first frame.
        shown.push_back(g.enabled() ? 1 : 0);
    }
    return shown;
}

TEST(blinktap, ImageAndTextAreShownHalfASecondThenHiddenHalfASecondShownFirst) {
    std::vector<int> expected;
    // Each turn adds 64 entries, one second of frames. The first hidden entry has index 32, so the
    // switch falls in the 33rd frame.
    for (int second = 0; second < 3; ++second) {
        expected.insert(expected.end(), 32, 1);
        expected.insert(expected.end(), 32, 0);
    }
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((blinkPattern<game::blinktap, engine::Image>(192)), expected);
    EXPECT_EQ((blinkPattern<game::blinktapText, engine::Text>(192)), expected);
}

// Puts the text on a child of the panel, because the component hides the parent and not just its
// own object. The raw pointers refer to objects made by e and are valid only as long as it lives.
class textAppearTest : public ::testing::Test {
protected:
    textAppearTest() {
        panel = &e.createObject("status");
        GameObject& line = e.createObject("statusText", panel);
        text = &line.addComponent<engine::Text>();
        appear = &line.addComponent<game::textAppear>();
    }
    Engine e;
    GameObject* panel = nullptr;
    engine::Text* text = nullptr;
    game::textAppear* appear = nullptr;
};

// Ten seconds is ten times the delay seen in the next test. The timer must also stay at 0, so that
// a message arriving later gets its full time.
TEST_F(textAppearTest, EmptyTextNeverHidesItsPanel) {
    for (int i = 0; i < 64 * 10; ++i) e.frame(kFrame);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(appear->timer, 0.0f);
}

TEST_F(textAppearTest, MessageHidesThePanelAfterHowLongAndAResetGivesItTheFullTimeAgain) {
    text->setText("BOOST!!!");
    // Brings the timer to 0.75 s. Without the reset that follows, the panel would vanish 16 frames
    // into the next loop.
    for (int i = 0; i < 48; ++i) e.frame(kFrame);
    appear->timer = 0.0f; // a new message
    for (int i = 0; i < 63; ++i) e.frame(kFrame);
    EXPECT_TRUE(panel->activeSelf()) << "63/64 s into the new message";
    // The 64th frame since the reset completes one second exactly, since sums of 1/64 do not
    // round. Hiding the panel also sets the timer back to 0.
    e.frame(kFrame);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(appear->timer, 0.0f);
}

TEST(Fades, EaseTowardTheirTargetByFactorTimesFrameTimeWithoutOvershoot) {
    struct Case {
        float fadeSpeed; // FonasFade's; the picture's own is fixed at 15
        bool fadeout;
        float dt;
        Color fonasExpected;
        Color pictureExpected;
    };
    const Color start{1.0f, 0.0f, 0.5f, 1.0f};
    const Color veil = Color::rgb(8, 25, 36, 230);
    const Color clearVeil = Color::rgb(8, 25, 36, 0);
    const Color clearWhite = Color::rgb(255, 255, 255, 0);
    // The blend factor is speed times frame time: 5 * 0.02 = 0.1 for the backdrop and 15 * 0.02 =
    // 0.3 for the picture, whose alpha thus goes from 1 to 0.7. In the last case the products are
    // 10 and 1.5, and both colours must stop on their targets. The fadeout flag changes only the
    // backdrop's target alpha, 230 or 0.
    const Case cases[] = {
        {5.0f, false, 0.02f, engine::lerp(start, veil, 0.1f), engine::lerp(start, clearWhite, 0.3f)},
        {5.0f, true, 0.02f, engine::lerp(start, clearVeil, 0.1f), engine::lerp(start, clearWhite, 0.3f)},
        {100.0f, true, 0.1f, clearVeil, clearWhite},
    };
    for (const Case& c : cases) {
        Engine e;
        game::FonasFade::fadeout = c.fadeout;
        GameObject& backdrop = e.createObject("backdrop");
        auto& image = backdrop.addComponent<engine::Image>();
        image.setColor(start);
        backdrop.addComponent<game::FonasFade>().fadeSpeed = c.fadeSpeed;
        GameObject& picture = e.createObject("picture");
        auto& raw = picture.addComponent<engine::RawImage>();
        raw.setColor(start);
        picture.addComponent<game::ImageFadeOut>();
        e.frame(c.dt);
        for (auto [got, want] :
             {std::pair{image.color(), c.fonasExpected}, {raw.color(), c.pictureExpected}}) {
            EXPECT_NEAR(got.r, want.r, 1e-5f);
            EXPECT_NEAR(got.g, want.g, 1e-5f);
            EXPECT_NEAR(got.b, want.b, 1e-5f);
            EXPECT_NEAR(got.a, want.a, 1e-5f);
        }
    }
    game::FonasFade::fadeout = false;
}

TEST(animationSpeed, SetsTheAnimatorSpeedAndPlaysItsClipUnlessMuted) {
    for (int mute : {0, 1}) {
        auto mixer = engine::Mixer::createNull();
        // Cleared before each new profile is made, so the one from the previous pass does not stay
        // registered.
        game::UserData::Instance.reset();
        Engine e;
        auto& profile = e.createObject("profile").addComponent<game::UserData>();
        profile.mute = mute;
        GameObject& badge = e.createObject("badge");
        auto& animator = badge.addComponent<engine::Animator>();
        animator.addState("idle").loop();
        badge.addComponent<engine::AudioSource>().clip =
            engine::AudioClip::fromFloat("pop", 1000, 1, std::vector<float>(100, 0.2f));
        auto& speed = badge.addComponent<game::animationSpeed>();
        speed.speed = 3.0f;
        e.frame(kFrame);
        EXPECT_EQ(animator.speed, 3.0f);
        // No frame runs between the two calls, so a count of 2 means the second sound was added to
        // the first and did not replace it.
        speed.PlaySound();
        speed.PlaySound();
        EXPECT_EQ(mixer->activeVoices(), mute ? 0 : 2) << "layered one-shots, mute " << mute;
    }
    game::UserData::Instance.reset();
}

} // namespace
