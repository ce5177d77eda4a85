/*
 * Builds the settings page, hidden, from two tables: volume sliders and switches. Each row names
 * the widget's caption and height, and points to the `SettingsMenu` members it belongs to: a field
 * that receives the widget and a method that a change calls. The loops therefore hold no code for
 * a particular setting, and a new one needs a row plus its two members. The single `SettingsMenu`
 * sits on the screen itself and must be added before the loops run.
 */
#include "scenes/menu/SettingsScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/ObjectNames.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "ui/menu/Back.hpp"
#include "ui/menu/SettingsMenu.hpp"

#include <array>

namespace scenes {

namespace ui = engine::ui;
using engine::TextAnchor;
using engine::Vec2;

namespace {

constexpr Vec2 kBoardSize{900.0f, 470.0f};
constexpr Vec2 kCaptionSize{340.0f, 60.0f};
constexpr Vec2 kControlSize{420.0f, 60.0f};
// Captions reach from -400 to -60 and sliders from -20 to 400, so a gap of 40 lies between the
// columns.
constexpr float kCaptionX = -230.0f;
constexpr float kControlX = 190.0f;
constexpr float kKnob = 44.0f;

struct SliderRow {
    const char* name;
    const char* caption;
    // Pointer to the member that will hold this row's slider; `changed` is the method that gets
    // each new value.
    engine::Ref<engine::Slider> game::SettingsMenu::*field;
    void (game::SettingsMenu::*changed)(float);
    float y;
};
constexpr std::array<SliderRow, 2> kSliders{{
    {game::names::kSfxVolume, "SOUND EFFECTS", &game::SettingsMenu::sfxVolume,
     &game::SettingsMenu::sfxVolumeChanged, 180.0f},
    {game::names::kMusicVolume, "MUSIC", &game::SettingsMenu::musicVolume,
     &game::SettingsMenu::musicVolumeChanged, 95.0f},
}};

struct SwitchRow {
    const char* name;
    const char* caption;
    // Holds the button's label, not the button, so that the component can reach the text that
    // shows the state.
    engine::Ref<engine::Text> game::SettingsMenu::*state;
    void (game::SettingsMenu::*toggle)();
    float y;
    float width;
};
// Continues the sliders' spacing of 85, from 95 down to 10, -75 and -160. Buttons are 76 high, so
// 9 units remain between them.
constexpr std::array<SwitchRow, 3> kSwitches{{
    {game::names::kFullscreen, "FULLSCREEN", &game::SettingsMenu::fullscreenState,
     &game::SettingsMenu::toggleFullscreen, 10.0f, 200.0f},
    {game::names::kGhostSwitch, "GHOST", &game::SettingsMenu::ghostState, &game::SettingsMenu::toggleGhost,
     -75.0f, 200.0f},
    // Shows the answer to the consent dialog; a press asks again.
    {game::names::kPersonalData, "PERSONAL DATA", &game::SettingsMenu::personalDataState,
     &game::SettingsMenu::askPersonalData, -160.0f, 300.0f},
}};

void caption(engine::GameObject& board, const char* text, float y) {
    ui::label(ui::node(board, std::string(text) + " caption", {0.5f, 0.5f}, {kCaptionX, y}, kCaptionSize),
              text, 34, TextAnchor::MiddleLeft);
}

/// A track that the pointer drags and the left and right keys move, its fill in the energy colour, and a
/// knob at the fill's end.
engine::Slider& volumeSlider(engine::GameObject& board, const SliderRow& row) {
    engine::GameObject& o = ui::node(board, row.name, {0.5f, 0.5f}, {kControlX, row.y}, kControlSize);
    // The track itself is the slider's hit area.
    ui::image(o, {}, palette::kHudPanel).setRaycastTarget(true);
    engine::GameObject& area = ui::fill(o, "fillArea", 10.0f);
    engine::GameObject& fill = ui::fill(area, "fill");
    ui::image(fill, {}, palette::kEnergyFull);
    // The fill and the knob sit in separate areas made with the same margin of 10, so the knob's
    // travel matches the fill's end.
    engine::GameObject& handleArea = ui::fill(o, "handleArea", 10.0f);
    engine::GameObject& handle = ui::node(handleArea, "handle", {0.0f, 0.5f}, {}, {kKnob, kKnob});
    engine::Image& knob = ui::image(handle, {}, palette::kSignPost);
    auto& slider = o.addComponent<engine::Slider>();
    slider.wholeNumbers = true;
    // The knob shows which slider the arrow keys move.
    slider.transition = engine::Selectable::Transition::ColorTint;
    slider.targetGraphic = &knob;
    slider.colors.selected = palette::kRail;
    slider.colors.pressed = palette::kRail;
    // The fill and the knob must exist with their rectangles before the slider is given them.
    slider.setFillRect(fill.getComponent<engine::RectTransform>());
    slider.setHandleRect(handle.getComponent<engine::RectTransform>());
    return slider;
}

} // namespace

BuiltScreen buildSettingsScreen(engine::GameObject& canvas) {
    engine::GameObject& screen = ui::fill(canvas, game::names::kSettingsScreen);
    engine::GameObject& title = ui::node(screen, "title", {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 100.0f});
    ui::label(title, "SETTINGS", 80).setColor(palette::kSignBoard);
    ui::upright(title, menuart::kUprightTitle, engine::Vec2{0.0f, -120.0f});
    engine::GameObject& board =
        ui::panel(screen, "board", {0.5f, 0.5f}, {0.0f, -10.0f}, kBoardSize, menuart::board(kBoardSize));
    ui::uprightFitWidth(board, menuart::kUprightBoard);
    auto& menu = screen.addComponent<game::SettingsMenu>();
    engine::GameObject* first = nullptr;
    for (const SliderRow& row : kSliders) {
        caption(board, row.caption, row.y);
        engine::Slider& slider = volumeSlider(board, row);
        // Captures the method pointer by value and the component by `Ref`: the handler does not
        // depend on the table row, and does nothing once the component is gone.
        slider.onValueChanged.add(
            [m = engine::Ref<game::SettingsMenu>(&menu), changed = row.changed](float v) {
                if (game::SettingsMenu* target = m.get()) (target->*changed)(v);
            });
        // Reads as `menu.*(row.field)`: the row picks the member, and the slider is stored there.
        // The handler is attached before this, as the slider is still being set up.
        menu.*row.field = &slider;
        // Only the first slider passes this test, so the top row, sound effects, has the focus
        // when the page opens.
        if (!first) first = &slider.gameObject();
    }
    for (const SwitchRow& row : kSwitches) {
        caption(board, row.caption, row.y);
        // Left-aligned with the sliders, whatever its width.
        const float x = kControlX - kControlSize.x * 0.5f + row.width * 0.5f;
        engine::GameObject& o = ui::node(board, row.name, {0.5f, 0.5f}, {x, row.y}, {row.width, 76.0f});
        // The wider button takes the smaller font. "OFF" is only the caption it is built with; the
        // label is handed to `menu` on the next line.
        engine::Button& button = menuart::menuButton(o, "OFF", row.width > 200.0f ? 30 : 36);
        menu.*row.state = ui::buttonLabel(button);
        bind(button, menu, row.toggle);
    }

    engine::GameObject& back =
        ui::node(screen, game::names::kBack, {0.5f, 0.0f}, {0.0f, 30.0f}, {280.0f, 80.0f});
    ui::upright(back, menuart::kUprightBack, engine::Vec2{0.0f, 80.0f});
    bind(menuart::menuButton(back, "BACK", 40), back.addComponent<game::Back>(), &game::Back::back);
    auto& page = screen.addComponent<engine::UiScreen>();
    // Needs at least one slider row, since the switches never set `first` and it is dereferenced
    // in the return.
    page.firstSelected = first;
    backKeys(page, back);
    // Hidden after the widgets and page are in place; a press on the menu's Settings button brings
    // the page up.
    screen.setActive(false);
    return {screen, *first};
}

} // namespace scenes
