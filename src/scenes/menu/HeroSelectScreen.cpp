#include "scenes/menu/HeroSelectScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/Go.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/menu/HeroPortrait.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "ui/Back.hpp"
#include "ui/ChosenHeroView.hpp"

#include <cctype>
#include <string>

namespace scenes {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

constexpr Vec2 kBoardSize{620.0f, 420.0f};
constexpr float kPortraitScale = 78.0f;

std::string upper(const char* text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void buildChosenHero(engine::GameObject& board) {
    engine::GameObject& heroes = ui::fill(board, "heroes");
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        engine::GameObject& view = ui::fill(heroes, game::heroTraits(kind).name);
        heroPortrait(view, kind, {0.0f, 40.0f}, kPortraitScale);
        ui::label(ui::node(view, "name", {0.5f, 0.0f}, {0.0f, 24.0f}, {560.0f, 70.0f}),
                  upper(game::heroTraits(kind).name), 56);
    }
    heroes.addComponent<game::ChosenHeroView>();
}

void wireGo(game::Go& go, const RunPieces& run) {
    go.challenge = run.challengePanel;
    go.scene = run.world;
    go.giraffe = run.heroes[0];
    go.rhino = run.heroes[1];
    go.pug = run.heroes[2];
    go.croco = run.heroes[3];
    go.ground = run.ground;
    go.marker = run.marker;
    go.fonas = run.fonas;
    go.ingame = run.ingame;
    go.scoreManager = run.scoreManager;
    go.multiplayer = run.turnPanel;
}

} // namespace

BuiltScreen buildHeroSelectScreen(engine::GameObject& canvas, const RunPieces& run) {
    engine::GameObject& screen = ui::fill(canvas, game::names::kHeroSelect);
    ui::label(ui::node(screen, "title", {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 100.0f}), "YOUR ANIMAL", 80)
        .setColor(palette::kSignBoard);
    engine::GameObject& board =
        ui::panel(screen, "board", {0.5f, 0.5f}, {0.0f, 10.0f}, kBoardSize, menuart::board(kBoardSize));
    buildChosenHero(board);
    ui::fill(screen, game::names::kShopPlace);

    engine::GameObject& back =
        ui::node(screen, game::names::kBack, {0.0f, 0.0f}, {60.0f, 40.0f}, {260.0f, 84.0f});
    bind(menuart::menuButton(back, "BACK", 40), back.addComponent<game::Back>(), &game::Back::back);
    engine::GameObject& play =
        ui::node(screen, game::names::kPlay, {1.0f, 0.0f}, {-60.0f, 36.0f}, {340.0f, 100.0f});
    auto& go = play.addComponent<game::Go>();
    wireGo(go, run);
    bind(menuart::menuButton(play, "PLAY", 56), go, &game::Go::go);
    screen.setActive(false);
    return {screen, play};
}

} // namespace scenes
