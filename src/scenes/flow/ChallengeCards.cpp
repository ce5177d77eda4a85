/*
 * Lays out three equal cards in a row and hands back references to them and to their texts. The
 * texts are created empty, so they show nothing until something fills them through the returned
 * lists. Each pass of the loop adds one entry to each list, which keeps index i on the same card
 * throughout.
 */
#include "scenes/flow/ChallengeCards.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "scenes/art/FlowArt.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hud/HudArt.hpp"

#include <string>

namespace scenes {

namespace ui = engine::ui;

namespace {
constexpr engine::Vec2 kCard{340.0f, 220.0f};
constexpr float kSpacing = 370.0f;
} // namespace

ChallengeCards buildChallengeCards(engine::GameObject& parent, float y) {
    ChallengeCards out;
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the row on the parent: x is -370, 0 and 370, which leaves 30 units
        // between cards 340 wide.
        const float x = kSpacing * static_cast<float>(i - 1);
        engine::GameObject& card =
            ui::panel(parent, "card" + std::to_string(i + 1), {0.5f, 0.5f}, {x, y}, kCard, flowart::card());
        out.cards[i] = card;
        engine::Text& title =
            ui::label(ui::node(card, "title", {0.5f, 1.0f}, {0.0f, -16.0f}, {330.0f, 40.0f}), "", 22);
        title.setColor(palette::kEnergyFull);
        out.titles.emplace_back(title);
        out.descriptions.emplace_back(
            ui::label(ui::node(card, "description", {0.5f, 0.5f}, {0.0f, 8.0f}, {300.0f, 90.0f}), "", 24));
        // Left of centre, to leave the end window room for its paid mark on the right.
        engine::GameObject& reward = ui::node(card, "reward", {0.5f, 0.0f}, {-50.0f, 14.0f}, {200.0f, 48.0f});
        ui::image(ui::node(reward, "coin", {0.0f, 0.5f}, {20.0f, 0.0f}, {40.0f, 40.0f}), hudart::coin());
        out.costs.emplace_back(
            ui::label(ui::node(reward, "cost", {1.0f, 0.5f}, {0.0f, 0.0f}, {130.0f, 48.0f}), "", 36,
                      engine::TextAnchor::MiddleLeft));
    }
    return out;
}

} // namespace scenes
