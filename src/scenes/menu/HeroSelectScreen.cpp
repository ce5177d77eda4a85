/*
 * Builds the hero selection page and leaves it hidden until another page opens it. The play button
 * is made before the shop, because the shop takes it along with its own place and the camera
 * follower. Play carries a `Go` that gets the run's world and panels as plain pointers copied
 * during the build, so `run` must be complete beforehand.
 */
#include "scenes/menu/HeroSelectScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/Go.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "scenes/menu/ShopPanel.hpp"
#include "ui/menu/Back.hpp"

namespace scenes {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

/// Between the title and the bottom buttons, under the coin balance.
constexpr Vec2 kShopSize{1120.0f, 348.0f};

// Takes three of the four pointers; `follow` goes to the shop instead. A panel set in `run` after
// this call would not reach `go`.
void wireGo(game::Go& go, const RunPieces& run) {
    go.challenge = run.challengePanel;
    go.scene = run.world;
    go.multiplayer = run.turnPanel;
}

} // namespace

BuiltScreen buildHeroSelectScreen(engine::GameObject& canvas, const RunPieces& run) {
    engine::GameObject& screen = ui::fill(canvas, game::names::kHeroSelect);
    engine::GameObject& title = ui::node(screen, "title", {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 100.0f});
    ui::label(title, "YOUR ANIMAL", 80).setColor(palette::kSignBoard);
    ui::upright(title, menuart::kUprightTitle, Vec2{0.0f, -120.0f});
    engine::GameObject& shopPlace =
        ui::node(screen, game::names::kShopPlace, {0.5f, 0.5f}, {0.0f, -38.0f}, kShopSize);

    engine::GameObject& back =
        ui::node(screen, game::names::kBack, {0.0f, 0.0f}, {60.0f, 40.0f}, {260.0f, 84.0f});
    ui::upright(back, menuart::kUprightBack, Vec2{60.0f, 80.0f});
    bind(menuart::menuButton(back, "BACK", 40), back.addComponent<game::Back>(), &game::Back::back);
    auto& page = screen.addComponent<engine::UiScreen>();
    backKeys(page, back);
    engine::GameObject& play =
        ui::node(screen, game::names::kPlay, {1.0f, 0.0f}, {-60.0f, 36.0f}, {340.0f, 100.0f});
    ui::upright(play, menuart::kUprightBack, Vec2{-60.0f, 80.0f});
    auto& go = play.addComponent<game::Go>();
    wireGo(go, run);
    bind(menuart::menuButton(play, "PLAY", 56), go, &game::Go::go);
    buildShop(screen, shopPlace, play, run.follow);
    // Matches the returned default button, so focus lands on Play by either route.
    page.firstSelected = &play;
    screen.setActive(false);
    return {screen, play};
}

} // namespace scenes
