/*
 * Builds the house ad screens from pictures drawn in code: a promotion card, a rewarded clip and
 * the consent dialog. Each show function gets a modal on a root object of its own from `screen`,
 * fills the panel, wires the buttons and opens the modal last. A button press has the engine
 * destroy that whole root and then runs the caller's callback, which is how the result gets back
 * to the ad code.
 */
#include "platform/HouseAdScreens.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiKit.hpp"
#include "platform/HouseAdPause.hpp"
#include "platform/HouseAdTimer.hpp"
#include "platform/HouseVideoClip.hpp"

#include <array>
#include <string_view>

namespace platform {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The card pictures are drawn with the same size written out as 1160 and 640, so change them
// together or the picture no longer fits its panel.
const Vec2 kCardSize{1160.0f, 640.0f};
const Color kInk = Color::rgb(30, 40, 60);

struct Card {
    // Views into the string literals of kCards, which live as long as the program.
    std::string_view title;
    std::string_view body;
    Color top, bottom;
};

constexpr std::array<Card, 5> kCards = {{
    {"TWO-PLAYER TRIAL", "Pass the device: three jumps each,\nthe longest single flight wins.",
     Color::rgb(255, 150, 80), Color::rgb(220, 70, 90)},
    {"TWO-PLAYER MARATHON", "Three jumps each and every metre adds up.\nWho flies farthest in total?",
     Color::rgb(120, 200, 255), Color::rgb(60, 110, 220)},
    {"TIP: FLIP FOR MORE", "Backflips and frontflips count for challenges.\nTuck in, spin, and land it!",
     Color::rgb(150, 230, 140), Color::rgb(40, 150, 110)},
    {"TIP: FLY THROUGH RIMS", "Every rim you pass refills your energy,\nso you can thrust a little longer.",
     Color::rgb(255, 215, 90), Color::rgb(235, 140, 40)},
    {"NEW ANIMALS IN THE SHOP",
     "Save your coins for the rhino, the pug\nand the croco, and stock up on powerups.",
     Color::rgb(210, 160, 255), Color::rgb(120, 80, 210)},
}};

// Works with two canvases: one holds the rounded shape, whose alpha is kept, the other a gradient
// over the full rectangle, whose colours are copied into the first. Equal `top` and `bottom` give
// a flat card.
engine::Sprite roundedCard(std::string name, int w, int h, Color top, Color bottom) {
    auto texture = engine::Painter::canvas(w, h);
    engine::Painter paint(*texture);
    auto fill = engine::Painter::canvas(w, h);
    engine::Painter gradient(*fill);
    gradient.verticalGradient(top, bottom);
    // The rounded shape as a mask over the gradient.
    paint.fillRoundedRect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h), 28.0f, Color::white());
    auto& px = texture->editPixels();
    const auto& g = fill->pixels();
    // Pixels are four bytes each. Only the first three, the colour, are copied; the fourth, alpha,
    // stays as the rounded rectangle left it, so the corners keep their shape.
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) px[i + c] = g[i + c];
    }
    // Drawn after the copy, which would otherwise replace the border's white with the gradient.
    paint.strokeRoundedRect(3.0f, 3.0f, static_cast<float>(w) - 6.0f, static_cast<float>(h) - 6.0f, 26.0f,
                            6.0f, Color::rgb(255, 255, 255, 200));
    paint.bleedEdges();
    return engine::Sprite(texture, std::move(name));
}

engine::Sprite disc(std::string name, int size, Color fill, Color rim) {
    auto texture = engine::Painter::canvas(size, size);
    engine::Painter paint(*texture);
    const float r = static_cast<float>(size) * 0.5f;
    // The rim is a full disc with the fill painted over its middle. At size 40 the radii are 19
    // and 15.6, which leaves a rim 3.4 pixels wide.
    paint.fillCircle({r, r}, r - 1.0f, rim);
    paint.fillCircle({r, r}, r * 0.78f, fill);
    paint.bleedEdges();
    return engine::Sprite(texture, std::move(name));
}

/// The clip's animal: a round giraffe-coloured face with an eye and an ear, so that its spin shows.
engine::Sprite animal() {
    constexpr int kSize = 80;
    auto texture = engine::Painter::canvas(kSize, kSize);
    engine::Painter paint(*texture);
    // Painted back to front: the ear, then the dark disc that covers part of it, the lighter face
    // inside that disc, and the markings on top.
    paint.fillCircle({20.0f, 16.0f}, 12.0f, Color::rgb(150, 90, 40));
    paint.fillCircle({40.0f, 42.0f}, 34.0f, Color::rgb(150, 90, 40));
    paint.fillCircle({40.0f, 42.0f}, 29.0f, Color::rgb(250, 200, 90));
    paint.fillCircle({30.0f, 52.0f}, 6.0f, Color::rgb(200, 130, 60));
    paint.fillCircle({52.0f, 34.0f}, 7.0f, Color::white());
    paint.fillCircle({54.0f, 34.0f}, 4.0f, kInk);
    paint.bleedEdges();
    return engine::Sprite(texture, "house_animal");
}

/// A little landscape: sky, two rows of hills and the ramp on the left; with `flight`, an animal's arc off
/// the ramp too.
engine::Sprite landscape(int w, int h, bool flight) {
    auto texture = engine::Painter::canvas(w, h);
    engine::Painter paint(*texture);
    paint.verticalGradient(Color::rgb(120, 190, 255), Color::rgb(220, 240, 255));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The painter's y grows downwards and both ellipses are centred on the bottom edge, so only
    // their upper halves show, as hills.
    paint.fillEllipse({fw * 0.25f, fh}, {fw * 0.45f, fh * 0.42f}, Color::rgb(130, 200, 120));
    paint.fillEllipse({fw * 0.8f, fh}, {fw * 0.5f, fh * 0.35f}, Color::rgb(110, 185, 100));
    paint.fillRect(0.0f, fh * 0.86f, fw, fh * 0.14f, Color::rgb(90, 160, 80));
    paint.fillPolygon({{0.0f, fh * 0.2f}, {fw * 0.12f, fh * 0.86f}, {0.0f, fh * 0.86f}},
                      Color::rgb(170, 110, 70));
    paint.fillCircle({fw * 0.85f, fh * 0.18f}, fh * 0.09f, Color::rgb(255, 235, 140));
    if (!flight) return engine::Sprite(texture, "house_landscape");
    // Eight dots on a parabola whose top is at t = 0.3, a fifth of the way down the picture. The
    // last, at t = 0.8, lies at 0.68 of the width and 0.6 of the height, just short of the animal
    // drawn at 0.82 and 0.62.
    for (int i = 1; i < 9; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const Vec2 p{fw * (0.12f + 0.7f * t), fh * (0.2f + 1.6f * (t - 0.3f) * (t - 0.3f))};
        paint.fillCircle(p, fh * 0.018f, Color::rgb(255, 255, 255, 200));
    }
    paint.fillCircle({fw * 0.82f, fh * 0.62f}, fh * 0.085f, Color::rgb(150, 90, 40));
    paint.fillCircle({fw * 0.82f, fh * 0.62f}, fh * 0.065f, Color::rgb(250, 200, 90));
    return engine::Sprite(texture, "house_flight");
}

/// A canvas of its own above every other, kept across scene loads, holding one modal.
engine::Modal& screen(engine::Engine& engine, std::string name, Vec2 panelSize, const engine::Sprite& panel,
                      bool pausesGame = true) {
    // The name is not moved here, as the modal below takes it too.
    GameObject& root = engine.createObject(name);
    root.addComponent<engine::Canvas>().setSortingOrder(kHouseAdCanvasOrder);
    engine.dontDestroyOnLoad(root);
    // Sits on the root, so the pause lasts exactly as long as the screen and needs no release in
    // the button handlers.
    if (pausesGame) root.addComponent<HouseAdPause>();
    // The boot scene has no event system of its own; the screen brings one so it can be answered there.
    if (!engine::EventSystem::current()) root.addComponent<engine::EventSystem>();
    engine::Modal& modal = ui::modal(root, std::move(name), panelSize, panel, Color::rgb(10, 15, 30, 210));
    // One ad screen at a time, and never a promotion over one.
    modal.waitsTurn = true;
    return modal;
}

// Climbs to the object without a parent, the one `screen` made. Destroying only the modal's own
// object could leave the canvas and the pause on the root behind.
GameObject& rootOf(engine::Modal& modal) {
    GameObject* o = &modal.gameObject();
    while (o->parent()) o = o->parent();
    return *o;
}

// Makes a flat button with its picture drawn at the button's own size, cut to whole pixels, so
// that the rounded corners are not stretched.
engine::Button& pillButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                           std::string caption, Color color) {
    GameObject& o = ui::node(parent, std::move(name), anchor, position, size);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    engine::Button& b =
        ui::button(o, roundedCard("house_button", w, h, color, color), std::move(caption), 34);
    return b;
}

/// A close button for `modal` that is held back for `seconds`; pressing it removes the screen and tells.
HouseAdTimer& closeButton(engine::Modal& modal, GameObject& parent, Vec2 anchor, Vec2 position, float seconds,
                          std::function<void()> closed) {
    engine::Button& close =
        pillButton(parent, kHouseAdClose, anchor, position, {280.0f, 76.0f}, "Close", Color::rgb(40, 50, 70));
    auto& timer = parent.addComponent<HouseAdTimer>();
    timer.seconds = seconds;
    timer.close = close;
    timer.caption = ui::buttonLabel(close);
    // Holds a Ref and not a plain reference, because the root may be gone by the time the button
    // fires; such a press does nothing and `closed` is not called.
    close.onClick.add([root = engine::Ref<GameObject>(&rootOf(modal)), closed = std::move(closed)] {
        if (!root) return;
        // Removal comes before the callback, so `closed` runs with this screen already on its way
        // out and may start the next one.
        root->engine().destroy(*root);
        closed();
    });
    // Selection starts on this button and Back is tied to it as well, so neither needs a closing
    // path of its own.
    modal.firstSelected = close.gameObject();
    modal.backWith(close);
    return timer;
}

// Marks the panel as an ad in its top left corner. Layout y grows upwards, unlike the painter's:
// anchor {0, 1} is the top left, and -28 moves the tag down from there.
void houseTag(GameObject& panel) {
    ui::LabelStyle style;
    style.color = Color::rgb(255, 255, 255, 230);
    ui::label(ui::node(panel, "tag", {0.0f, 1.0f}, {36.0f, -28.0f}, {420.0f, 40.0f}), "RAMPFLIGHT  ·  AD", 24,
              engine::TextAnchor::MiddleLeft, style);
}

} // namespace

void showHouseInterstitial(engine::Engine& engine, int card, std::function<void()> closed) {
    // Any number picks a card, so a running count will do: 7 gives 7 % 5 = 2, the flip tip. A
    // negative one becomes a large unsigned value, which the remainder still brings into the
    // array.
    const Card& c = kCards[static_cast<std::size_t>(card) % kCards.size()];
    engine::Modal& modal =
        screen(engine, "HouseInterstitial", kCardSize, roundedCard("house_card", 1160, 640, c.top, c.bottom));
    GameObject& panel = *modal.panel;
    houseTag(panel);
    ui::label(ui::node(panel, "title", {0.5f, 1.0f}, {0.0f, -90.0f}, {1040.0f, 90.0f}), std::string(c.title),
              64);
    ui::image(ui::node(panel, "picture", {0.5f, 0.5f}, {0.0f, 25.0f}, {520.0f, 220.0f}),
              landscape(520, 220, true));
    ui::label(ui::node(panel, "body", {0.5f, 0.0f}, {0.0f, 100.0f}, {1040.0f, 110.0f}), std::string(c.body),
              34);
    closeButton(modal, panel, {1.0f, 1.0f}, {-28.0f, -24.0f}, kInterstitialCloseDelay, std::move(closed));
    modal.open();
}

// There is no film: the clip is a landscape with coins, an animal and a progress bar as separate
// nodes, all handed to HouseVideoClip. `closed` runs when the close button is pressed, and that
// button is held back for kRewardedVideoSeconds.
void showHouseRewardedVideo(engine::Engine& engine, std::function<void()> closed) {
    engine::Modal& modal =
        screen(engine, "HouseRewardedVideo", kCardSize,
               roundedCard("house_video", 1160, 640, Color::rgb(45, 55, 80), Color::rgb(20, 25, 40)));
    GameObject& panel = *modal.panel;
    houseTag(panel);
    GameObject& stage = ui::node(panel, "clip", {0.5f, 0.5f}, {0.0f, -10.0f}, {960.0f, 420.0f});
    ui::image(stage, landscape(960, 420, false));
    // Added before the nodes below because they are laid out from its fields: the path's ends and
    // height, and the bar's width.
    auto& clip = stage.addComponent<HouseVideoClip>();
    const engine::Sprite coin = disc("house_coin", 40, Color::rgb(255, 210, 60), Color::rgb(200, 140, 20));
    for (int i = 1; i <= 5; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        const float x = clip.left + (clip.right - clip.left) * t;
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the third coin, at t =
        // 0.5, sits exactly at the apex and the first, at t = 1/6, five ninths of the way up to
        // it.
        const float y = clip.ground + 4.0f * (clip.apex - clip.ground) * t * (1.0f - t);
        GameObject& c = ui::node(stage, "coin", {0.5f, 0.5f}, {x, y}, {40.0f, 40.0f});
        ui::image(c, coin);
        clip.coins.emplace_back(&c);
    }
    // Starts where the coins' arc does, at t = 0.
    GameObject& hero = ui::node(stage, "hero", {0.5f, 0.5f}, {clip.left, clip.ground}, {80.0f, 80.0f});
    ui::image(hero, animal());
    clip.hero = hero.getComponent<engine::RectTransform>();
    GameObject& bar = ui::node(panel, "progress", {0.5f, 0.0f}, {0.0f, 44.0f}, {clip.barWidth, 14.0f});
    ui::image(bar, {}, Color::rgb(255, 255, 255, 60));
    // Starts with no width at the bar's left edge. The bar itself takes its width from the clip,
    // so the two agree on what full means.
    GameObject& fill = ui::node(bar, "fill", {0.0f, 0.5f}, {}, {0.0f, 14.0f});
    ui::image(fill, {}, Color::rgb(255, 210, 60));
    clip.progress = fill.getComponent<engine::RectTransform>();
    ui::label(ui::node(panel, "title", {0.5f, 1.0f}, {0.0f, -30.0f}, {600.0f, 60.0f}), "WATCH AND EARN COINS",
              36);
    HouseAdTimer& timer =
        closeButton(modal, panel, {1.0f, 1.0f}, {-28.0f, -24.0f}, kRewardedVideoSeconds, std::move(closed));
    timer.waitText = "Reward in ";
    timer.readyText = "Close";
    // The clip gets the close button's own timer, so that it can follow the countdown the player
    // sees and needs no second one.
    clip.timer = timer;
    modal.open();
}

// Asks the privacy question and passes the choice to `answered`. Unlike the ads it has no close
// button and no timer, and the final `false` given to `screen` leaves game time running.
void showHouseConsentDialog(engine::Engine& engine, std::function<void(bool allowed)> answered) {
    engine::Modal& modal = screen(
        engine, "HouseConsent", {860.0f, 460.0f},
        roundedCard("house_dialog", 860, 460, Color::rgb(250, 250, 255), Color::rgb(225, 232, 245)), false);
    GameObject& panel = *modal.panel;
    // This panel is pale where the ads are coloured or dark, so the text is dark ink with its
    // outline turned off.
    ui::LabelStyle ink;
    ink.color = kInk;
    ink.outlinePerSize = 0.0f;
    ui::label(ui::node(panel, "title", {0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 70.0f}), "Your privacy", 48,
              engine::TextAnchor::MiddleCenter, ink);
    ink.bold = false;
    ui::label(ui::node(panel, "body", {0.5f, 0.5f}, {0.0f, 30.0f}, {760.0f, 170.0f}),
              "May we and our ad partners use data about your device to show ads that suit you? "
              "The game plays the same either way, and you can change your answer in Settings.",
              28, engine::TextAnchor::MiddleCenter, ink);
    engine::Ref<GameObject> root(&rootOf(modal));
    // One handler for both buttons, copied into each with its own copy of `answered`. Once the
    // root is gone it does nothing, so no answer is reported for a screen that was removed some
    // other way.
    auto choose = [root, answered](bool allowed) {
        if (!root) return;
        root->engine().destroy(*root);
        answered(allowed);
    };
    // The two buttons are equal in size and stand 170 either side of the middle: 340 between
    // centres less a width of 280 leaves a gap of 60.
    engine::Button& allow = pillButton(panel, kHouseAdAllow, {0.5f, 0.0f}, {-170.0f, 50.0f}, {280.0f, 86.0f},
                                       "Allow", Color::rgb(60, 170, 90));
    engine::Button& deny = pillButton(panel, kHouseAdDeny, {0.5f, 0.0f}, {170.0f, 50.0f}, {280.0f, 86.0f},
                                      "Deny", Color::rgb(120, 130, 150));
    allow.onClick.add([choose] { choose(true); });
    deny.onClick.add([choose] { choose(false); });
    // Answered only on purpose: nothing is chosen until the arrows or the pointer choose, Back does not
    // answer, and it stays over every screen the game opens meanwhile.
    modal.layer = engine::UiScreen::Layer::System;
    modal.startsUnchosen = true;
    modal.open();
}

} // namespace platform
