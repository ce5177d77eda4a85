#include "scenes/hud/RunHud.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/flow/JumpAgain.hpp"
#include "game/run/CorrectBar.hpp"
#include "game/run/Energy.hpp"
#include "game/run/FirstJumpPrompt.hpp"
#include "game/run/InGameVars.hpp"
#include "game/run/UpdateMeter.hpp"
#include "game/run/counter.hpp"
#include "game/twoplayer/TurnBanner.hpp"
#include "scenes/art/CanvasOrders.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/audio/SoundBank.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/hud/HudArt.hpp"
#include "ui/EnergyGain.hpp"
#include "ui/blinktap.hpp"
#include "ui/blinktapText.hpp"
#include "ui/flight/GroundMarker.hpp"
#include "ui/textAppear.hpp"

namespace scenes {

using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr float kStatusShowSeconds = 1.5f;
// Anchors are fractions of the parent's rectangle with y growing upward, so offsets from a top
// anchor are negative in y and those from a right anchor negative in x.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};

/// HUD text in the game's palette.
constexpr ui::LabelStyle kHudStyle{.color = palette::kHudText, .outlineColor = palette::kHudOutline};

/// A label in the HUD's style.
engine::Text& hudLabel(engine::GameObject& object, std::string text, int fontSize,
                       TextAnchor alignment = TextAnchor::MiddleCenter) {
    // Takes its colours from `kHudStyle`; callers that want another colour set it on the returned
    // text.
    return ui::label(object, std::move(text), fontSize, alignment, kHudStyle);
}

/// A one-line readout: it grows past its rectangle rather than break onto a second line.
engine::Text& readout(engine::GameObject& object, std::string text, int fontSize, TextAnchor alignment) {
    engine::Text& t = hudLabel(object, std::move(text), fontSize, alignment);
    t.wrap = false;
    return t;
}

/// The backed box a top readout sits in.
engine::GameObject& readoutBox(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 position,
                               Vec2 size) {
    return ui::panel(parent, name, anchor, position, size, hudart::readoutBack());
}

engine::Text& distanceLabel(engine::GameObject& overlay) {
    // Room for five digits; the boxes beside it stay clear of it on the narrowest canvas (1280 wide).
    engine::GameObject& o = readoutBox(overlay, "distance", kTop, {0.0f, -20.0f}, {300.0f, 84.0f});
    return readout(ui::fill(o, "text"), "0m", 60, TextAnchor::MiddleCenter);
}

// Fills the single-player overlay. Its distance label is a different object from the two-player
// one, so code that writes the distance must use `distanceT` here and `distanceT1` there.
void buildSingle(engine::GameObject& overlay, RunHud& hud) {
    hud.distanceT = distanceLabel(overlay);
    engine::GameObject& coins = readoutBox(overlay, "coins", kTopLeft, {24.0f, -24.0f}, {250.0f, 64.0f});
    engine::GameObject& icon = ui::node(coins, "icon", {0.0f, 0.5f}, {6.0f, 0.0f}, {52.0f, 52.0f});
    ui::image(icon, hudart::coin());
    engine::GameObject& count = ui::node(coins, "count", {0.0f, 0.5f}, {68.0f, 0.0f}, {170.0f, 60.0f});
    hud.coinsT = readout(count, "0", 42, TextAnchor::MiddleLeft);
}

// Fills the two-player overlay. Scores and the turn line start empty, since their text depends on
// the run.
void buildMulti(engine::GameObject& overlay, RunHud& hud) {
    hud.distanceT1 = distanceLabel(overlay);
    // The players' scores sit below the altitude meter's row, which flight shows top right.
    constexpr float kPlayersY = -96.0f;
    // The altitude box starts 24 below the top and is 64 high, so it ends at 88; starting at 96
    // leaves a gap of 8. Both players use the same height to stay level.
    engine::GameObject& p1 = ui::node(overlay, "player1", kTopLeft, {28.0f, kPlayersY}, {300.0f, 100.0f});
    hudLabel(ui::node(p1, "name", kTopLeft, {}, {300.0f, 40.0f}), "PLAYER 1", 30, TextAnchor::UpperLeft);
    hud.p1 =
        hudLabel(ui::node(p1, "score", {0.0f, 0.0f}, {}, {300.0f, 56.0f}), "", 42, TextAnchor::LowerLeft);
    engine::GameObject& p2 = ui::node(overlay, "player2", kTopRight, {-28.0f, kPlayersY}, {300.0f, 100.0f});
    hudLabel(ui::node(p2, "name", kTopRight, {}, {300.0f, 40.0f}), "PLAYER 2", 30, TextAnchor::UpperRight);
    hud.p2 =
        hudLabel(ui::node(p2, "score", {1.0f, 0.0f}, {}, {300.0f, 56.0f}), "", 42, TextAnchor::LowerRight);
    // The distance box covers 20 to 104 below the top, so 112 puts this line just beneath it.
    engine::GameObject& turn = ui::node(overlay, "turn", kTop, {0.0f, -112.0f}, {640.0f, 44.0f});
    readout(turn, "", 32, TextAnchor::MiddleCenter).setColor(palette::kEnergyFull);
    // The banner looks up the `Text` that `readout` has just added to the same object, so that
    // call has to come first.
    turn.addComponent<game::TurnBanner>().label = turn.getComponent<engine::Text>();
}

void buildEnergyBar(engine::GameObject& hud, RunHud& out) {
    engine::GameObject& bolt = ui::node(hud, "energyIcon", {0.0f, 0.0f}, {24.0f, 26.0f}, {64.0f, 64.0f});
    ui::image(bolt, hudart::bolt());
    engine::GameObject& barObj = ui::node(hud, "energy", {0.0f, 0.0f}, {96.0f, 35.0f}, {420.0f, 46.0f});
    ui::image(barObj, hudart::energyFrameSingle());
    auto& art = barObj.addComponent<game::CorrectBar>();
    art.single = hudart::energyFrameSingle();
    art.multi = hudart::energyFrameMulti();
    engine::GameObject& area = ui::fill(barObj, "fillArea", 7.0f);
    engine::GameObject& fillObj = ui::fill(area, "fill");
    ui::image(fillObj, hudart::energyFill());
    auto& slider = barObj.addComponent<engine::Slider>();
    slider.interactable = false;
    slider.setFillRect(fillObj.getComponent<engine::RectTransform>());
    slider.setValue(game::Energy::kFull);
    auto& energy = barObj.addComponent<game::Energy>();
    energy.view = slider;
    out.bar = energy;

    engine::GameObject& gainObj = ui::node(hud, "energyGain", {0.0f, 0.0f}, {530.0f, 35.0f}, {160.0f, 46.0f});
    engine::Text& gainText = readout(gainObj, "", 38, TextAnchor::MiddleLeft);
    gainText.setColor(palette::kEnergyFull);
    auto& gain = barObj.addComponent<game::EnergyGain>();
    gain.bar = slider;
    gain.label = gainText;
}

// With no offset, the anchor alone decides where the panel goes, so a y of 0.74 keeps it about
// three quarters of the way up at any canvas height.
engine::GameObject& hintPanel(engine::GameObject& hud, const char* name, Vec2 anchor, Vec2 size) {
    return ui::panel(hud, name, anchor, {}, size, hudart::panel());
}

void buildStatus(engine::GameObject& hud, RunHud& out) {
    // Child 0 the background, child 1 the text with its timed hide.
    engine::GameObject& status = hintPanel(hud, "status", {0.5f, 0.74f}, {620.0f, 90.0f});
    engine::GameObject& text = ui::fill(status, "text", 8.0f);
    out.statusText = hudLabel(text, "", 44);
    text.addComponent<game::textAppear>().howLong = kStatusShowSeconds;
    status.setActive(false);
    out.status = status;

    engine::GameObject& holder = hintPanel(hud, "holder", {0.5f, 0.36f}, {560.0f, 84.0f});
    engine::GameObject& hand = ui::node(holder, "hand", {0.0f, 0.5f}, {18.0f, 0.0f}, {60.0f, 60.0f});
    ui::image(hand, hudart::hand());
    hand.addComponent<game::blinktap>();
    // A controller player holds A where the hand would press.
    switchHints(holder, &hand, &padGlyph(holder, "pad", PadButton::A, {0.0f, 0.5f}, {18.0f, 0.0f}, 60.0f));
    hudLabel(ui::fill(holder, "text", 8.0f), "  HOLD TO JUMP AGAIN!", 36);
    holder.setActive(false);
    out.holder = holder;

    // Above the hero: a hero lying still with energy left ends its jump by itself after a few seconds.
    engine::GameObject& rest = hintPanel(hud, "restEnd", {0.5f, 0.62f}, {460.0f, 64.0f});
    out.restCountdownText = hudLabel(ui::fill(rest, "text", 6.0f), "", 32);
    rest.setActive(false);
    out.restCountdown = rest;

    // Shown from the ramp on: a new player learns before the first flight that thrust follows the nose (the
    // chevrons ahead of it show where that is).
    engine::GameObject& prompt = hintPanel(hud, "flyPrompt", {0.5f, 0.2f}, {640.0f, 124.0f});
    engine::GameObject& hold = ui::node(prompt, "hold", kTop, {0.0f, -12.0f}, {620.0f, 60.0f});
    engine::GameObject& keys = ui::fill(hold, "text");
    hudLabel(keys, "HOLD TO FLY", 44);
    padHint(hold, &keys, {"HOLD", PadButton::A, "TO FLY"}, 44, kHudStyle, false);
    hudLabel(ui::node(prompt, "nose", {0.5f, 0.0f}, {0.0f, 14.0f}, {620.0f, 40.0f}),
             "YOU FLY WHERE THE NOSE POINTS", 28);
    prompt.setActive(false);
    hud.addComponent<game::FirstJumpPrompt>().prompt = prompt;
}

// Builds the big number with its sounds and its `counter`. The object stays active with empty
// text, so nothing is seen until the count writes to it.
void buildCountdown(engine::GameObject& hud, RunHud& out) {
    // Above the hero, who waits in the middle of the view.
    engine::GameObject& number = ui::node(hud, "countdown", {0.5f, 0.82f}, {}, {300.0f, 200.0f});
    engine::Text& text = hudLabel(number, "", 160);
    addCountdownSounds(number);
    auto& count = number.addComponent<game::counter>();
    count.tekstas = text;
    // Only the component is disabled, so the count waits until the scene enables it through
    // `out.countdown`.
    count.setEnabled(false);
    out.countdown = count;
}

} // namespace

void addJumpOverPanel(RunHud& out) {
    engine::GameObject& panel = hintPanel(*out.root, "jumpOver", {0.5f, 0.5f}, {640.0f, 330.0f});
    hudLabel(ui::node(panel, "title", kTop, {0.0f, -22.0f}, {600.0f, 70.0f}), "JUMP OVER", 56);
    engine::Text& lines =
        hudLabel(ui::node(panel, "results", kCentre, {0.0f, -6.0f}, {600.0f, 150.0f}), "", 30);
    engine::GameObject& again = ui::node(panel, "again", {0.5f, 0.0f}, {0.0f, 20.0f}, {600.0f, 46.0f});
    engine::GameObject& keys = ui::fill(again, "keys");
    ui::LabelStyle style = kHudStyle;
    style.color = palette::kEnergyFull;
    ui::label(keys, "PRESS ANY KEY OR TAP TO GO ON", 26, TextAnchor::MiddleCenter, style);
    keys.addComponent<game::blinktapText>();
    padHint(again, &keys, {"PRESS", PadButton::A, "TO GO ON"}, 26, style, true);
    // A screen over the HUD that waits a moment, so the press still held from the flight never closes it.
    panel.addComponent<engine::UiScreen>().readSeconds = game::JumpAgain::kGraceSeconds;
    panel.addComponent<game::JumpAgain>().results = lines;
    panel.setActive(false);
    out.endManager = panel;
}

RunHud buildRunHud(engine::GameObject& parent) {
    RunHud out;
    engine::Engine& e = parent.engine();
    engine::GameObject& canvasObj = e.createObject("Canvas", &parent);
    canvasObj.addComponent<engine::Canvas>().setSortingOrder(canvases::kHud);

    engine::GameObject& hud = ui::fill(canvasObj, "ingame");
    engine::GameObject& single = ui::fill(hud, "single");
    engine::GameObject& multi = ui::fill(hud, "multi");
    buildSingle(single, out);
    buildMulti(multi, out);
    auto& overlay = hud.addComponent<game::InGameVars>();
    overlay.single = single;
    overlay.multi = multi;

    // The arrow sits at the right edge and the number ends just left of it, so they stay together however
    // many digits the height has.
    engine::GameObject& meter = readoutBox(hud, "altitude", kTopRight, {-24.0f, -24.0f}, {310.0f, 64.0f});
    ui::image(ui::node(meter, "icon", {1.0f, 0.5f}, {-12.0f, 0.0f}, {40.0f, 46.0f}), hudart::altitudeArrow());
    engine::GameObject& reading = ui::node(meter, "reading", {1.0f, 0.5f}, {-58.0f, 0.0f}, {244.0f, 60.0f});
    readout(reading, "0.00m", 40, TextAnchor::MiddleRight);
    reading.addComponent<game::UpdateMeter>();
    meter.setActive(false);
    out.altitudeMeter = meter;

    // Bottom centre, between the energy bar and the fire button: an arrow down and the metres to the ground.
    engine::GameObject& below = ui::node(hud, "groundMarker", {0.5f, 0.0f}, {0.0f, 24.0f}, {220.0f, 56.0f});
    ui::image(ui::node(below, "icon", {0.0f, 0.5f}, {24.0f, 0.0f}, {40.0f, 46.0f}), hudart::groundArrow());
    engine::GameObject& gap = ui::node(below, "reading", {0.0f, 0.5f}, {76.0f, 0.0f}, {160.0f, 56.0f});
    auto& marker = hud.addComponent<game::GroundMarker>();
    marker.marker = below;
    marker.label = readout(gap, "", 36, TextAnchor::MiddleLeft);
    below.setActive(false);
    out.groundMarker = marker;

    buildEnergyBar(hud, out);
    engine::GameObject& fire = ui::node(hud, "btn_fire", {1.0f, 0.0f}, {-36.0f, 36.0f}, {150.0f, 150.0f});
    ui::image(fire, hudart::fireButton());
    out.btnFire = fire;
    buildStatus(hud, out);
    buildCountdown(hud, out);
    hud.setActive(false);
    out.root = hud;
    out.single = single;
    out.multi = multi;
    return out;
}

} // namespace scenes
