/*
 * Builds the menu page, the one page here that is opened at once. A button usually gets its node
 * first, then its face, then the component whose method a press calls, and `bind` joins the last
 * two. The mode, statistics and settings buttons lead to pages passed in as arguments, so those
 * must be built earlier. Most nodes also get a second position and scale for upright screens. The
 * page goes on the screen stack last, when its first button is known.
 */
#include "scenes/menu/MenuScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/MultiPlay1.hpp"
#include "game/flow/SinglePlay.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/menu/HeroPortrait.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "services/Achievements.hpp"
#include "services/FacebookButton.hpp"
#include "services/LoadLeaderboard.hpp"
#include "services/MoreGames.hpp"
#include "services/Twitter.hpp"
#include "services/Youtube.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/Sounds.hpp"
#include "ui/menu/Mute.hpp"
#include "ui/menu/Quit.hpp"
#include "ui/menu/Statistics.hpp"

#include <array>

namespace scenes {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

/// A mode button: 0 single player, else the two-player mode in `whichMulti`.
struct ModeRow {
    const char* name;
    const char* caption;
    int whichMulti;
    float y;
};
// The row with `whichMulti` 0 supplies the button in focus. Keep exactly one such row, or the page
// has no first button to return.
constexpr std::array<ModeRow, 3> kModes{{
    {game::names::kSingle, "SINGLE PLAYER", 0, 70.0f},
    {game::names::kTrial, "2 PLAYERS: TRIAL", 1, -26.0f},
    {game::names::kMarathon, "2 PLAYERS: MARATHON", 2, -122.0f},
}};
constexpr Vec2 kModeSize{520.0f, 82.0f};
constexpr float kUprightModes = 1.8f;

/// Where the animals stand around the buttons, and how large.
struct Standing {
    // Handed to `heroPortrait`, so it must stay within 0..3.
    int kind;
    Vec2 at;
    // Canvas units per world unit, not a factor: a larger number gives a larger animal.
    float scale;
};
constexpr std::array<Standing, 4> kAnimals{{
    {0, {-470.0f, -10.0f}, 62.0f},
    {1, {-420.0f, -215.0f}, 58.0f},
    {2, {430.0f, -10.0f}, 64.0f},
    {3, {440.0f, -225.0f}, 58.0f},
}};

// The bottom row.
constexpr float kRowY = 50.0f;
// Upright, Statistics and Settings move up to this height while the sound switch and Quit stay at
// `kRowY`.
constexpr float kUprightRowY = 230.0f;
constexpr float kUprightBottom = 1.5f;

/// The game-services buttons down the top right corner, the maker's pages two by two in the top left.
constexpr Vec2 kServiceSize{190.0f, 56.0f};
constexpr Vec2 kSocialSize{132.0f, 54.0f};

/// Where an object goes on an upright screen, and how large it grows there.
void upright(engine::GameObject& o, Vec2 at, float scale) {
    ui::upright(o, scale, at);
}
constexpr float kUprightCorner = 1.6f;

engine::Button& cornerButton(engine::GameObject& menu, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                             const char* caption, int fontSize) {
    // The node must exist with its size first, because `menuButton` reads the size to paint the
    // face.
    return menuart::menuButton(ui::node(menu, name, anchor, at, size), caption, fontSize);
}

void addServiceButtons(engine::GameObject& menu) {
    const Vec2 right{1.0f, 1.0f};
    engine::Button& achievements = cornerButton(menu, game::names::kAchievements, right, {-24.0f, -24.0f},
                                                kServiceSize, "ACHIEVEMENTS", 20);
    upright(achievements.gameObject(), {-30.0f, -30.0f}, kUprightCorner);
    bind(achievements, achievements.gameObject().addComponent<game::Achievements>(),
         &game::Achievements::loadAchievements);
    engine::Button& leaderboard = cornerButton(menu, game::names::kLeaderboard, right, {-24.0f, -104.0f},
                                               kServiceSize, "LEADERBOARD", 20);
    // The normal step between the two buttons is 80 and grows with them: -30 - 1.6 * 80 = -158.
    upright(leaderboard.gameObject(), {-30.0f, -30.0f - kUprightCorner * 80.0f}, kUprightCorner);
    bind(leaderboard, leaderboard.gameObject().addComponent<game::LoadLeaderboard>(),
         &game::LoadLeaderboard::loadLeaderbaord);

    const Vec2 left{0.0f, 1.0f};
    // Fills two columns row by row: the remainder of `i` by 2 picks the column, the quotient the
    // row. Button 3 stands at (158, -80); with a growth of 1.6 it stands at (240.8, -116). Only
    // the steps grow, not the margin of 20, so the gaps keep pace with the scaled buttons.
    const auto at = [](int i, float grow = 1.0f) {
        return Vec2{20.0f + grow * 138.0f * static_cast<float>(i % 2),
                    -20.0f - grow * 60.0f * static_cast<float>(i / 2)};
    };
    engine::Button& fb = cornerButton(menu, game::names::kFacebook, left, at(0), kSocialSize, "FACEBOOK", 20);
    upright(fb.gameObject(), at(0, kUprightCorner), kUprightCorner);
    bind(fb, fb.gameObject().addComponent<game::FacebookButton>(), &game::FacebookButton::fb);
    engine::Button& tw = cornerButton(menu, game::names::kTwitter, left, at(1), kSocialSize, "TWITTER", 20);
    upright(tw.gameObject(), at(1, kUprightCorner), kUprightCorner);
    bind(tw, tw.gameObject().addComponent<game::Twitter>(), &game::Twitter::tw);
    engine::Button& yt = cornerButton(menu, game::names::kYouTube, left, at(2), kSocialSize, "YOUTUBE", 20);
    upright(yt.gameObject(), at(2, kUprightCorner), kUprightCorner);
    bind(yt, yt.gameObject().addComponent<game::Youtube>(), &game::Youtube::you);
    engine::Button& more = cornerButton(menu, game::names::kMoreApps, left, at(3), kSocialSize, "MORE", 20);
    upright(more.gameObject(), at(3, kUprightCorner), kUprightCorner);
    bind(more, more.gameObject().addComponent<game::MoreGames>(), &game::MoreGames::more);
}

engine::GameObject& bottomButton(engine::GameObject& menu, const char* name, float x, Vec2 size) {
    return ui::node(menu, name, {0.5f, 0.0f}, {x, kRowY}, size);
}

// Adds to the button's click handlers and replaces none, so a button can also have its own action.
// The target page must have been built already.
void openOnClick(engine::Button& button, const BuiltScreen& screen) {
    // The handler keeps `Ref`s to the two objects and not the `BuiltScreen`, which is a local of
    // the caller and gone by the time of a press.
    button.onClick.add([root = engine::Ref<engine::GameObject>(&screen.root),
                        focus = engine::Ref<engine::GameObject>(&screen.defaultButton)] {
        // The page is switched before its button is selected, so the button belongs to the page
        // now shown when the focus moves to it.
        if (root) engine::ScreenStack::of(root->engine()).switchTo(*root);
        game::DisableDeselectUI::selectAndRemember(focus.get());
    });
}

} // namespace

BuiltScreen buildMenuScreen(engine::GameObject& canvas, const BuiltScreen& heroSelect,
                            const BuiltScreen& statistics, const BuiltScreen& settings) {
    engine::GameObject& menu = ui::fill(canvas, game::names::kMenu);
    engine::GameObject& title = ui::node(menu, "title", {0.5f, 1.0f}, {0.0f, -26.0f}, {1000.0f, 140.0f});
    ui::label(title, "RAMPFLIGHT", 84, engine::TextAnchor::MiddleCenter, {.outlinePerSize = 0.09f})
        .setColor(palette::kSignBoard);
    upright(title, {0.0f, -320.0f}, 1.25f);
    engine::GameObject& tagline = ui::node(menu, "tagline", {0.5f, 1.0f}, {0.0f, -160.0f}, {1000.0f, 44.0f});
    ui::label(tagline, "RIDE THE RAMP AND FLY AS FAR AS YOU CAN", 30);
    upright(tagline, {0.0f, -510.0f}, 1.25f);
    // One parent for the four portraits lets a single upright call move and scale them as a group.
    engine::GameObject& animals = ui::fill(menu, "animals");
    for (const Standing& s : kAnimals) heroPortrait(animals, s.kind, s.at, s.scale);
    // Upright, the animals stand below the buttons rather than squeezed beside them.
    upright(animals, {0.0f, -420.0f}, 1.1f);

    // Set by the single-player row in the loop below and dereferenced at the end.
    engine::GameObject* first = nullptr;
    for (const ModeRow& row : kModes) {
        engine::GameObject& o = ui::node(menu, row.name, {0.5f, 0.5f}, {0.0f, row.y}, kModeSize);
        engine::Button& b = menuart::menuButton(o, row.caption, 36);
        // The spacing grows by the same factor as the buttons, so they do not overlap: the rows at
        // 70, -26 and -122 move to 286, 113.2 and -59.6. The step of 96 becomes 172.8 for buttons
        // that are now 147.6 high.
        upright(o, {0.0f, 160.0f + kUprightModes * row.y}, kUprightModes);
        // All three modes lead to the hero selection page with the same button in focus; they
        // differ in the component that takes them there.
        if (row.whichMulti == 0) {
            auto& single = o.addComponent<game::SinglePlay>();
            single.shop = heroSelect.root;
            single.nextDefaultButton = heroSelect.defaultButton;
            bind(b, single, &game::SinglePlay::singlePlay);
            first = &o;
        } else {
            auto& multi = o.addComponent<game::MultiPlay1>();
            // Trial and Marathon share one component and one method, so this number is what tells
            // them apart.
            multi.whichMulti = row.whichMulti;
            multi.shop = heroSelect.root;
            multi.nextDefaultButton = heroSelect.defaultButton;
            bind(b, multi, &game::MultiPlay1::multiPlay);
        }
    }

    engine::GameObject& stats = bottomButton(menu, game::names::kStatistics, -160.0f, {300.0f, 76.0f});
    engine::Button& statsButton = menuart::menuButton(stats, "STATISTICS", 34);
    bind(statsButton, stats.addComponent<game::Statistics>(), &game::Statistics::statistics);
    // A press has two handlers: the component's `statistics`, added by `bind`, and the page switch
    // added here.
    openOnClick(statsButton, statistics);
    // Upright, the bottom row becomes two rows of bigger buttons.
    upright(stats, {230.0f, kUprightRowY}, kUprightBottom);

    engine::GameObject& options = bottomButton(menu, game::names::kSettings, -430.0f, {220.0f, 76.0f});
    engine::Button& optionsButton = menuart::menuButton(options, "SETTINGS", 34);
    // There is no component to bind for this button, so the click sound and, below, the selection
    // manager that `bind` would add are attached by hand.
    optionsButton.onClick.add([] { game::Sounds::PlayClick(); });
    openOnClick(optionsButton, settings);
    optionsButton.gameObject().addComponent<game::UI_Selection_Manager>();
    upright(options, {-260.0f, kUprightRowY}, kUprightBottom);

    engine::GameObject& sound = bottomButton(menu, game::names::kMute, 40.0f, {80.0f, 80.0f});
    engine::Button& soundButton = menuart::iconButton(sound, menuart::soundOn());
    auto& mute = sound.addComponent<game::Mute>();
    // `mute` takes the crossed-out picture and `not_` the one with waves. The button starts with
    // the waves picture; `Mute` holds both so that it can exchange them.
    mute.mute = menuart::soundOff();
    mute.not_ = menuart::soundOn();
    bind(soundButton, mute, &game::Mute::toggleMute);
    // Shares the lower upright row with Quit, under the larger Settings and Statistics.
    upright(sound, {-200.0f, kRowY}, kUprightBottom);

    engine::GameObject& quit = bottomButton(menu, game::names::kQuit, 210.0f, {200.0f, 76.0f});
    bind(menuart::menuButton(quit, "QUIT", 34), quit.addComponent<game::Quit>(), &game::Quit::quit);
    upright(quit, {150.0f, kRowY}, kUprightBottom);
    addServiceButtons(menu);
    // The mouse and the keyboard need no telling; a controller player learns that A presses.
    engine::GameObject& hint = ui::node(menu, "hint", {0.5f, 0.0f}, {0.0f, 132.0f}, {900.0f, 40.0f});
    padHint(hint, nullptr, {"PRESS", PadButton::A, "TO CHOOSE"}, 28, {}, false);
    upright(hint, {0.0f, 430.0f}, 1.3f);
    // The menu is the first page; it has no Back (Escape and B do nothing there).
    auto& page = menu.addComponent<engine::UiScreen>();
    // Must be set before the page is opened on the next line, so that the stack finds a button to
    // focus.
    page.firstSelected = first;
    engine::ScreenStack::of(menu.engine()).open(page);
    return {menu, *first};
}

} // namespace scenes
