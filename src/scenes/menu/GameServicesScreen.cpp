/*
 * Draws a saved record of achievements or distances as a scrolling list inside a modal on its own
 * canvas. showGameServicesScreen builds the frame, lets one of the two fill functions add the
 * rows, then wires the back button and opens the modal. Both fill functions go through row for the
 * selectable face and cell for each text on it. The record is read only while the rows are built,
 * so an open screen does not follow later changes to it.
 */
#include "scenes/menu/GameServicesScreen.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/tables/AchievementTexts.hpp"
#include "game/tables/GameServiceIds.hpp"
#include "scenes/art/CanvasOrders.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "ui/ListRow.hpp"

#include <cmath>
#include <string>

namespace scenes {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Screen = platform::GameServices::Screen;

namespace {

constexpr Vec2 kPanelSize{1100.0f, 660.0f};
// Six rows of 80 with five gaps of 8 come to exactly this height of 520.
constexpr Vec2 kListSize{1020.0f, 520.0f};
constexpr Vec2 kRowSize{1000.0f, 80.0f};
constexpr float kRowGap = 8.0f;
constexpr Color kLocked = Color::rgb(205, 205, 215);
constexpr Color kDimFace = Color::rgb(120, 120, 130);

/// "2026-12-24" of a stamp "2026-12-24T09:37:00.125Z".
std::string dayOf(const std::string& stamp) {
    // Without a 'T', find gives npos and substr returns the whole stamp unchanged.
    return stamp.substr(0, stamp.find('T'));
}

// Rounds down so that unfinished progress never reads as complete: 99.9 gives "99%". Values
// outside 0 to 100 are clamped first.
std::string percent(double progress) {
    return std::to_string(static_cast<int>(std::floor(std::clamp(progress, 0.0, 100.0)))) + "%";
}

/// A row of the list on a button face the arrow keys can walk, greyed when `dim`.
GameObject& row(engine::ScrollRect& list, const std::string& name, bool dim = false) {
    // The list lays out the slot, while the visible face is a child of it with its own fixed size.
    // Cells are added to the returned face, not to the slot.
    GameObject& slot = ui::listRow(list, name, kRowSize.y, kRowGap);
    GameObject& face = ui::node(slot, "face", {0.5f, 0.5f}, {0.0f, 0.0f}, kRowSize);
    engine::Image& picture = ui::image(face, menuart::buttonFace(kRowSize, menuart::Look::Normal));
    if (dim) picture.setColor(kDimFace);
    auto& walk = face.addComponent<game::ListRow>();
    walk.list = &list;
    walk.targetGraphic = &picture;
    // Selection swaps the sprite, which leaves the picture's colour free to carry the dimming.
    walk.transition = engine::Selectable::Transition::SpriteSwap;
    walk.spriteState.selected = menuart::buttonFace(kRowSize, menuart::Look::Selected);
    return face;
}

// Anchored at the parent's left middle, so `at.x` is the cell's left edge and `at.y` shifts it up
// or down from the row's centre line.
engine::Text& cell(GameObject& parent, const char* name, Vec2 at, Vec2 size, std::string text, int fontSize,
                   TextAnchor align, Color color) {
    engine::Text& t =
        ui::label(ui::node(parent, name, {0.0f, 0.5f}, at, size), std::move(text), fontSize, align);
    t.setColor(color);
    return t;
}

void fillAchievements(engine::ScrollRect& list, const platform::GameServicesRecord& record) {
    for (const game::AchievementText& a : game::kAchievementTexts) {
        const auto found = record.achievements.find(a.id);
        // An achievement the record does not mention still gets a row, filled from a default
        // record.
        const platform::AchievementRecord held =
            found == record.achievements.end() ? platform::AchievementRecord{} : found->second;
        // The unlock stamp alone decides the look, not the progress, so a row at 100% without a
        // stamp still reads LOCKED.
        const bool unlocked = held.unlockedAt.has_value();
        const Color ink = unlocked ? Color::white() : kLocked;
        GameObject& r = row(list, std::string(a.name), !unlocked);
        cell(r, "name", {24.0f, 14.0f}, {520.0f, 40.0f}, std::string(a.name), 30, TextAnchor::MiddleLeft,
             ink);
        cell(r, "description", {24.0f, -18.0f}, {560.0f, 30.0f}, std::string(a.description), 22,
             TextAnchor::MiddleLeft, ink);
        cell(r, "progress", {560.0f, 0.0f}, {120.0f, 40.0f}, percent(held.progress), 28,
             TextAnchor::MiddleCenter, ink);
        cell(r, "state", {680.0f, 0.0f}, {300.0f, 40.0f},
             unlocked ? "UNLOCKED " + dayOf(*held.unlockedAt) : std::string("LOCKED"), 22,
             TextAnchor::MiddleRight, ink);
    }
}

void fillLeaderboard(engine::ScrollRect& list, const platform::GameServicesRecord& record) {
    const auto found = record.leaderboards.find(game::GameServiceIds::leaderboard_distance);
    // A missing board and an empty one look the same: a single row holding a note.
    if (found == record.leaderboards.end() || found->second.empty()) {
        GameObject& r = row(list, "empty");
        cell(r, "note", {24.0f, 0.0f}, {950.0f, 40.0f}, "NO DISTANCES YET: FLY A SINGLE-PLAYER JUMP", 28,
             TextAnchor::MiddleCenter, kLocked);
        return;
    }
    // Ranks follow the stored order, since nothing is sorted here; the record must hold its scores
    // best first. Equal scores still get successive ranks, and only the first row is marked as
    // best.
    int rank = 0;
    for (const platform::ScoreRecord& s : found->second) {
        ++rank;
        const bool best = rank == 1;
        const Color ink = best ? palette::kSignBoard : Color::white();
        GameObject& r = row(list, "score " + std::to_string(rank));
        cell(r, "rank", {24.0f, 0.0f}, {90.0f, 40.0f}, std::to_string(rank) + ".", 30, TextAnchor::MiddleLeft,
             ink);
        cell(r, "distance", {120.0f, 0.0f}, {300.0f, 40.0f}, std::to_string(s.score) + " m", 32,
             TextAnchor::MiddleLeft, ink);
        cell(r, "date", {430.0f, 0.0f}, {300.0f, 40.0f}, dayOf(s.date), 26, TextAnchor::MiddleLeft, ink);
        if (best)
            cell(r, "best", {740.0f, 0.0f}, {240.0f, 40.0f}, "YOUR BEST", 26, TextAnchor::MiddleRight, ink);
    }
}

} // namespace

void showGameServicesScreen(engine::Engine& engine, Screen screen,
                            const platform::GameServicesRecord& record) {
    // Any value other than Achievements shows the distances.
    const bool achievements = screen == Screen::Achievements;
    const std::string name = achievements ? "ServicesAchievements" : "ServicesLeaderboard";
    GameObject& root = engine.createObject(name);
    root.addComponent<engine::Canvas>().setSortingOrder(canvases::kGameServices);
    engine::Modal& modal = ui::modal(root, name, kPanelSize, menuart::board(kPanelSize));
    GameObject& panel = *modal.panel;
    ui::label(ui::node(panel, "title", {0.5f, 1.0f}, {0.0f, -20.0f}, {1000.0f, 80.0f}),
              achievements ? "ACHIEVEMENTS" : "BEST DISTANCES", 56)
        .setColor(palette::kSignBoard);
    // Starts 110 below the panel's top and is 520 high, ending at 630 of 660 and leaving a margin
    // of 30.
    GameObject& place = ui::node(panel, "list", {0.5f, 1.0f}, {0.0f, -110.0f}, kListSize);
    engine::ScrollRect& list = ui::scrollList(place);
    if (achievements)
        fillAchievements(list, record);
    else
        fillLeaderboard(list, record);

    GameObject& back = ui::node(panel, game::names::kBack, {1.0f, 1.0f}, {-24.0f, -24.0f}, {200.0f, 70.0f});
    // Destroying the root takes the canvas, modal and list with it. The handler holds a Ref and
    // checks it, so a click after the root is gone does nothing.
    menuart::menuButton(back, "BACK", 40).onClick.add([gone = engine::Ref<GameObject>(&root)] {
        if (gone) gone->engine().destroy(*gone);
    });
    // Comes after menuButton because backKeys looks for a Button on the object and skips the
    // Escape binding when it finds none.
    backKeys(modal, back);
    // Set before open so that the back button is the selection the modal starts with.
    modal.firstSelected = &back;
    modal.open();
}

} // namespace scenes
