#include "scenes/flow/EndWindow.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PortraitLayout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/EndFraming.hpp"
#include "game/flow/UpdateEnd.hpp"
#include "scenes/art/FlowArt.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/audio/SoundBank.hpp"
#include "scenes/flow/ChallengeCards.hpp"
#include "scenes/hints/TapHint.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "ui/animationSpeed.hpp"
#include "ui/blinktapText.hpp"

namespace scenes {

namespace ui = engine::ui;

namespace {

// The window leaves part of the screen to the hero where it lies (EndFraming puts it there): the left in
// landscape, the top upright.
constexpr engine::Vec2 kSize{820.0f, 680.0f};
constexpr float kEdge = 20.0f;
constexpr engine::Vec2 kUprightSize{760.0f, 1240.0f};
constexpr float kUprightGrow = 1.3f;
// The results in two rows of four and three.
constexpr engine::Vec2 kResultsSize{720.0f, 200.0f};
constexpr float kColumn = 180.0f;
// The challenge cards side by side at three quarters of their size in landscape, one above the other at
// full size upright.
constexpr float kCardScale = 0.75f;
constexpr float kCardSpacing = 262.0f;
constexpr float kCardsY = -142.0f;
constexpr engine::Color kPaid = engine::Color::rgb(153, 204, 51);

// One small result: a caption over its value, the `index`-th of seven in two rows; returns the value's text.
engine::Text& readout(engine::GameObject& row, const char* caption, int index) {
    constexpr float kWidth = 160.0f;
    const bool first = index < 4;
    const float column = static_cast<float>(index % 4) - (first ? 1.5f : 1.0f);
    engine::GameObject& cell =
        ui::node(row, caption, {0.5f, 0.5f}, {column * kColumn, first ? 50.0f : -50.0f}, {kWidth, 90.0f});
    ui::label(ui::node(cell, "caption", {0.5f, 1.0f}, {}, {kWidth, 34.0f}), caption, 20)
        .setColor(engine::Color::rgb(200, 214, 236));
    // A gap between neighbours: a long time beside a long height ("41.81s", "115.22m") must not touch.
    constexpr float kGap = 16.0f;
    engine::Text& value =
        ui::label(ui::node(cell, "value", {0.5f, 0.0f}, {}, {kWidth - kGap, 52.0f}), "", 32);
    // A long height stays on one line and shrinks to its cell rather than put its unit on a line of its own.
    value.wrap = false;
    return value;
}

/// The record pops in with a chime at the top of its swell, each time it is shown; `animationSpeed` plays the
/// pop at its own pace and rings the chime.
void addRecordPop(engine::GameObject& best) {
    constexpr float kSwell = 0.4f; // in the animation's own time
    auto& pop = best.addComponent<engine::Animator>();
    pop.addState("pop")
        .scale({0.3f, 0.3f}, {1.25f, 1.25f}, 0.0f, kSwell, engine::Ease::OutBack)
        .scale({1.25f, 1.25f}, {1.0f, 1.0f}, kSwell, 0.2f, engine::Ease::OutQuad);
    best.addComponent<engine::AudioSource>().clip =
        SoundBank::get().slots[static_cast<std::size_t>(game::slotIndex(game::SoundSlot::Rim))];
    auto& pace = best.addComponent<game::animationSpeed>();
    pop.addEvent("pop", kSwell, pace, &game::animationSpeed::PlaySound);
}

} // namespace

EndWindow buildEndWindow(engine::GameObject& parent) {
    engine::GameObject& window = ui::panel(parent, game::names::kEndWindow, {1.0f, 0.5f}, {-kEdge, 0.0f},
                                           kSize, menuart::board(kSize));
    auto& end = window.addComponent<game::UpdateEnd>();
    window.addComponent<game::EndFraming>();

    engine::GameObject& top =
        ui::node(window, "jump", {0.5f, 1.0f}, {0.0f, -20.0f}, {kSize.x - 40.0f, 150.0f});
    ui::label(ui::node(top, "caption", {0.5f, 1.0f}, {}, {400.0f, 36.0f}), "DISTANCE", 28)
        .setColor(engine::Color::rgb(200, 214, 236));
    end.distance = ui::label(ui::node(top, "distance", {0.5f, 0.0f}, {}, {600.0f, 116.0f}), "", 104);
    engine::GameObject& best = ui::node(top, "best", {1.0f, 1.0f}, {-10.0f, 0.0f}, {230.0f, 44.0f});
    ui::label(best, "NEW BEST!", 34).setColor(palette::kEnergyFull);
    best.addComponent<game::blinktapText>();
    addRecordPop(best);
    best.setActive(false);
    end.record = best;

    engine::GameObject& row = ui::node(window, "results", {0.5f, 1.0f}, {0.0f, -180.0f}, kResultsSize);
    end.coins = readout(row, "COINS", 0);
    end.front = readout(row, "FRONTFLIPS", 1);
    end.back = readout(row, "BACKFLIPS", 2);
    end.hits = readout(row, "HITS", 3);
    end.rims = readout(row, "RIMS", 4);
    end.air = readout(row, "LONGEST AIR", 5);
    end.altitude = readout(row, "HEIGHT", 6);

    const ChallengeCards cards = buildChallengeCards(window, kCardsY);
    for (std::size_t i = 0; i < cards.cards.size(); ++i) {
        auto* rt = cards.cards[i]->getComponent<engine::RectTransform>();
        rt->setAnchoredPosition({kCardSpacing * (static_cast<float>(i) - 1.0f), kCardsY});
        rt->setScale({kCardScale, kCardScale});
    }
    // Upright: a taller window at the bottom of the screen, the cards one above the other.
    ui::uprightFitWidth(window, kUprightGrow, kUprightSize);
    auto* upright = window.getComponent<engine::PortraitLayout>();
    upright->anchor = engine::Vec2{0.5f, 0.0f};
    upright->position = engine::Vec2{0.0f, kEdge};
    ui::upright(top, 1.0f, {}, engine::Vec2{kUprightSize.x - 40.0f, 150.0f});
    for (std::size_t i = 0; i < cards.cards.size(); ++i) {
        ui::upright(*cards.cards[i], 1.0f, engine::Vec2{0.0f, 90.0f - 240.0f * static_cast<float>(i)});
    }
    end.titles = cards.titles;
    end.descriptions = cards.descriptions;
    end.costs = cards.costs;
    end.completed = flowart::completedIcon();
    end.notc = flowart::notCompletedIcon();
    for (const auto& card : cards.cards) {
        engine::GameObject& icon = ui::node(*card, "icon", {1.0f, 1.0f}, {18.0f, 26.0f}, {56.0f, 56.0f});
        end.icons.emplace_back(ui::image(icon, end.notc));
        engine::GameObject& tick = ui::node(*card, "paid", {1.0f, 0.0f}, {-12.0f, 18.0f}, {110.0f, 44.0f});
        ui::label(tick, "PAID", 30).setColor(kPaid);
        tick.setActive(false);
        end.ticks.emplace_back(tick);
    }

    tapHint(window, "CONTINUE");
    window.setActive(false);
    return {window, end};
}

} // namespace scenes
