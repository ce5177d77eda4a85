/*
 * Builds the statistics screen from a table. Each row of the table gives a caption, the name of a
 * value object and the field of UpdateStats that is to hold the value's label; the builder walks
 * both columns, makes the two labels of a row and stores the right-hand one through the field
 * pointer. Swapping one statistic for another is thus a change to the table alone. The screen is
 * switched off at the end, once its parts are in place.
 */
#include "scenes/menu/StatisticsScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/ObjectNames.hpp"
#include "profile/UpdateStats.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "scenes/menu/MenuBinding.hpp"
#include "ui/menu/Back.hpp"

#include <array>

namespace scenes {

namespace ui = engine::ui;
using engine::TextAnchor;
using engine::Vec2;
using Field = engine::Ref<engine::Text> game::UpdateStats::*;

namespace {

struct Row {
    const char* caption;
    const char* name;
    Field field;
};

struct Column {
    const char* heading;
    // Offset from the board's centre: at 250, a 440-unit row spans 30 to 470, inside the board's
    // half-width of 530.
    float x;
    // Fill in seven rows: a shorter list would still compile and leave rows with null captions and
    // null field pointers, which the builder would then use.
    std::array<Row, 7> rows;
};

using S = game::UpdateStats;
constexpr std::array<Column, 2> kColumns{{
    {"TOTALS",
     -250.0f,
     {{{"GAMES", "tgames", &S::tgames},
       {"DISTANCE", "sumd", &S::sumd},
       {"COINS", "tcoins", &S::tcoins},
       {"RIMS", "trims", &S::trims},
       {"GROUND HITS", "thits", &S::thits},
       {"FRONTFLIPS", "tfflips", &S::tfflips},
       {"BACKFLIPS", "tbflips", &S::tbflips}}}},
    {"BEST RUN",
     250.0f,
     {{{"DISTANCE", "distance", &S::distance},
       {"COINS", "coins", &S::coins},
       {"BACKFLIPS", "backflips", &S::backflips},
       {"FRONTFLIPS", "frontflips", &S::frontflips},
       {"GROUND HITS", "hits", &S::hits},
       {"AIRTIME", "air", &S::air},
       {"ALTITUDE", "altitude", &S::altitude}}}},
}};

constexpr Vec2 kBoardSize{1060.0f, 480.0f};
constexpr Vec2 kRowSize{440.0f, 50.0f};
// Rows run from y 140 down to 140 - 6 x 52 = -172; at 50 units tall the last ends at -197, above
// the board's lower edge at -240.
constexpr float kFirstRowY = 140.0f;
constexpr float kRowStep = 52.0f;

} // namespace

BuiltScreen buildStatisticsScreen(engine::GameObject& canvas) {
    engine::GameObject& screen = ui::fill(canvas, game::names::kStatisticsScreen);
    engine::GameObject& title = ui::node(screen, "title", {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 100.0f});
    ui::label(title, "STATISTICS", 80).setColor(palette::kSignBoard);
    ui::upright(title, menuart::kUprightTitle, engine::Vec2{0.0f, -120.0f});
    engine::GameObject& board =
        ui::panel(screen, "board", {0.5f, 0.5f}, {0.0f, 0.0f}, kBoardSize, menuart::board(kBoardSize));
    ui::uprightFitWidth(board, menuart::kUprightBoard);
    auto& stats = screen.addComponent<game::UpdateStats>();
    for (const Column& column : kColumns) {
        ui::label(ui::node(board, column.heading, {0.5f, 0.5f}, {column.x, kFirstRowY + 62.0f}, kRowSize),
                  column.heading, 36)
            .setColor(palette::kEnergyFull);
        float y = kFirstRowY;
        for (const Row& row : column.rows) {
            // Captions such as DISTANCE and COINS occur in both columns; the heading in front
            // keeps the object names distinct.
            engine::GameObject& line = ui::node(board, std::string(column.heading) + " " + row.caption,
                                                {0.5f, 0.5f}, {column.x, y}, kRowSize);
            ui::label(ui::fill(line, "caption"), row.caption, 30, TextAnchor::MiddleLeft);
            // Parsed as stats.*(row.field). Caption and value fill the same line, aligned to
            // opposite ends.
            stats.*row.field = ui::label(ui::fill(line, row.name), "", 30, TextAnchor::MiddleRight);
            y -= kRowStep;
        }
    }
    engine::GameObject& back =
        ui::node(screen, game::names::kBack, {0.5f, 0.0f}, {0.0f, 30.0f}, {280.0f, 80.0f});
    ui::upright(back, menuart::kUprightBack, engine::Vec2{0.0f, 80.0f});
    bind(menuart::menuButton(back, "BACK", 40), back.addComponent<game::Back>(), &game::Back::back);
    auto& page = screen.addComponent<engine::UiScreen>();
    page.firstSelected = &back;
    backKeys(page, back);
    screen.setActive(false);
    return {screen, back};
}

} // namespace scenes
