/*
 * Paints the run-flow windows' icons, card face and turn boards in canvas units, origin at the
 * bottom left and y up, at two pixels per unit. The icons and the card are painted on the first
 * call; a turn board only registers its painter, which runs when the board is first drawn or read.
 * Shapes are laid back to front, so a white shape under a slightly smaller one becomes its rim.
 */
#include "scenes/art/FlowArt.hpp"

#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

namespace scenes::flowart {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kPpu = 2.0f;
constexpr Vec2 kIconSize{64.0f, 64.0f};
constexpr Color kDone = Color::rgb(153, 204, 51);
constexpr Color kOpen = Color::rgb(150, 160, 176);
constexpr Vec2 kTurnBoard{900.0f, 420.0f};

// `face` is captured by value because the painter runs after this function has returned.
Sprite turnBoard(const char* name, Color face) {
    return SpriteCanvas::cachedOnShow(name, {0.0f, 0.0f}, kTurnBoard, kPpu, [face](SpriteCanvas& c) {
        c.rect(kTurnBoard * 0.5f, kTurnBoard, 30.0f, Color::rgb(255, 255, 255, 220));
        // Eight units less in each direction leaves a 4-unit rim, and the radius drops by the same
        // 4 (30 to 26) so the corners stay concentric.
        c.rect(kTurnBoard * 0.5f, {kTurnBoard.x - 8.0f, kTurnBoard.y - 8.0f}, 26.0f, face);
    });
}

} // namespace

Sprite completedIcon() {
    return SpriteCanvas::cached("flow.completed", [] {
        SpriteCanvas c({0.0f, 0.0f}, kIconSize, kPpu);
        c.circle({32.0f, 32.0f}, 31.0f, Color::rgb(255, 255, 255));
        c.circle({32.0f, 32.0f}, 27.0f, kDone);
        // The two strokes share the point (28, 22), the tick's lowest, since y points up.
        c.line({18.0f, 33.0f}, {28.0f, 22.0f}, 7.0f, Color::rgb(255, 255, 255));
        c.line({28.0f, 22.0f}, {47.0f, 44.0f}, 7.0f, Color::rgb(255, 255, 255));
        return c.sprite("flow.completed");
    });
}

Sprite notCompletedIcon() {
    return SpriteCanvas::cached("flow.notCompleted", [] {
        SpriteCanvas c({0.0f, 0.0f}, kIconSize, kPpu);
        c.ring({32.0f, 32.0f}, 27.0f, 6.0f, kOpen);
        return c.sprite("flow.notCompleted");
    });
}

Sprite card() {
    return SpriteCanvas::cached("flow.card", [] {
        const Vec2 size{340.0f, 220.0f};
        SpriteCanvas c({0.0f, 0.0f}, size, kPpu);
        c.rect(size * 0.5f, size, 22.0f, Color::rgb(255, 255, 255, 200));
        c.rect(size * 0.5f, {size.x - 6.0f, size.y - 6.0f}, 19.0f, Color::rgb(36, 58, 96, 235));
        return c.sprite("flow.card");
    });
}

Sprite turnFirst() {
    return turnBoard("flow.turnFirst", Color::rgb(120, 60, 40, 215));
}

Sprite turnLater() {
    return turnBoard("flow.turnLater", palette::kHudPanel);
}

} // namespace scenes::flowart
