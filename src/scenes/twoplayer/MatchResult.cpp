/*
 * Builds the match result window as a grid and hands its text fields to `game::multiResult`, which
 * holds them for filling in. The caption row and both player rows go through `cell`, so their
 * columns line up by sharing `columnX`. The window is hidden at the end, after all its parts are
 * attached.
 */
#include "scenes/twoplayer/MatchResult.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/twoplayer/ToMulti.hpp"
#include "game/twoplayer/multiResult.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/TapHint.hpp"
#include "scenes/menu/MenuArt.hpp"

#include <array>
#include <string>

namespace scenes {

namespace ui = engine::ui;

namespace {

constexpr engine::Vec2 kSize{1000.0f, 560.0f};
constexpr float kColumn = 180.0f;
constexpr engine::Color kCaption = engine::Color::rgb(200, 214, 236);

// Gives centres of -160, 20, 200 and 380 for columns 0 to 3. The last cell, 180 wide, ends at 470,
// exactly the right edge of a row 940 wide, so a wider column or larger shift would push the total
// out of the row.
float columnX(int column) {
    // Right of the players' names.
    return kColumn * (static_cast<float>(column) - 1.5f) + 110.0f;
}

// The cell is centred on its column and as wide as the column spacing, so neighbours touch without
// overlapping.
engine::Text& cell(engine::GameObject& row, const std::string& name, int column, const char* text, int size) {
    return ui::label(ui::node(row, name, {0.5f, 0.5f}, {columnX(column), 0.0f}, {kColumn, 70.0f}), text,
                     size);
}

// One player's row: the name, three jumps and the total; returns the four value texts.
std::array<engine::Text*, 4> playerRow(engine::GameObject& window, const char* name, float y) {
    engine::GameObject& row = ui::node(window, name, {0.5f, 0.5f}, {0.0f, y}, {940.0f, 70.0f});
    ui::label(ui::node(row, "name", {0.0f, 0.5f}, {10.0f, 0.0f}, {200.0f, 70.0f}), name, 34,
              engine::TextAnchor::MiddleLeft);
    std::array<engine::Text*, 4> out{};
    // A dash stands in each cell until a value is written. Column 3, the total, is set slightly
    // larger.
    for (int c = 0; c < 4; ++c) out[c] = &cell(row, "col" + std::to_string(c), c, "-", c == 3 ? 44 : 40);
    return out;
}

} // namespace

MatchResult buildMatchResult(engine::GameObject& parent) {
    engine::GameObject& window = ui::panel(parent, game::names::kMatchResult, {0.5f, 0.5f}, {0.0f, 0.0f},
                                           kSize, menuart::board(kSize));
    auto& table = window.addComponent<game::multiResult>();
    // Starts empty, since there is no verdict at build time.
    table.status =
        ui::label(ui::node(window, "verdict", {0.5f, 1.0f}, {0.0f, -26.0f}, {900.0f, 90.0f}), "", 72);
    table.status->setColor(palette::kEnergyFull);

    engine::GameObject& head = ui::node(window, "head", {0.5f, 0.5f}, {0.0f, 90.0f}, {940.0f, 50.0f});
    const char* captions[] = {"JUMP 1", "JUMP 2", "JUMP 3", "TOTAL"};
    // Each caption serves as both the object's name and its text.
    for (int c = 0; c < 4; ++c) cell(head, captions[c], c, captions[c], 26).setColor(kCaption);

    const auto p1 = playerRow(window, "PLAYER 1", 20.0f);
    const auto p2 = playerRow(window, "PLAYER 2", -60.0f);
    // Indices 0 to 2 are the jumps and 3 is the total, matching the order of the captions above.
    table.jump11 = *p1[0];
    table.jump12 = *p1[1];
    table.jump13 = *p1[2];
    table.total1 = *p1[3];
    table.jump21 = *p2[0];
    table.jump22 = *p2[1];
    table.jump23 = *p2[2];
    table.total2 = *p2[3];

    tapHint(window, "GO ON");
    window.addComponent<game::ToMulti>();
    window.setActive(false);
    return {window, table};
}

} // namespace scenes
