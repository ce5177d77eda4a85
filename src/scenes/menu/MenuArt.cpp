/*
 * Paints the menus' pictures in code and dresses buttons with them. Pictures are cached by name,
 * and for faces and boards the name includes the size, so buttons of equal size share one
 * painting. Text buttons show their state by swapping between three painted faces, while picture
 * buttons keep one sprite and change its tint.
 */
#include "scenes/menu/MenuArt.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiKit.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

#include <string>

namespace scenes::menuart {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

namespace {

// Painted at twice the reference resolution so they stay sharp on large windows.
constexpr float kPpu = 2.0f;
constexpr Color kRim = Color::rgb(20, 30, 50, 230);
constexpr Color kFace = Color::rgb(244, 150, 44);
constexpr Color kFaceTop = Color::rgb(252, 186, 72);
constexpr Color kSelectedRim = Color::rgb(255, 255, 255);
constexpr Color kInk = Color::rgb(30, 40, 60);

// Sizes are cut to whole units: "menu.button" at 520 by 82 gives "menu.button.520x82". Two sizes
// that differ only in the fraction would get the same name, so keep sizes whole.
std::string sizedName(const char* base, Vec2 size) {
    return std::string(base) + "." + std::to_string(static_cast<int>(size.x)) + "x" +
           std::to_string(static_cast<int>(size.y));
}

// `crossed` is not part of the cache key, so the two drawings must come with different names.
Sprite speaker(const char* name, bool crossed) {
    return SpriteCanvas::cached(name, [&] {
        SpriteCanvas c({0.0f, 0.0f}, {96.0f, 96.0f}, kPpu);
        c.circle({48.0f, 48.0f}, 47.0f, kRim);
        // A white face: the button's tint colours it, so the selection shows on it.
        c.circle({48.0f, 48.0f}, 42.0f, crossed ? Color::rgb(200, 200, 200) : Color::white());
        c.rect({30.0f, 48.0f}, {14.0f, 24.0f}, 3.0f, kInk);
        c.polygon({{32.0f, 48.0f}, {50.0f, 68.0f}, {50.0f, 28.0f}}, kInk);
        if (crossed) {
            c.line({58.0f, 38.0f}, {76.0f, 58.0f}, 6.0f, Color::rgb(200, 40, 40));
            c.line({58.0f, 58.0f}, {76.0f, 38.0f}, 6.0f, Color::rgb(200, 40, 40));
        } else {
            c.line({58.0f, 40.0f}, {62.0f, 48.0f}, 5.0f, kInk);
            c.line({62.0f, 48.0f}, {58.0f, 56.0f}, 5.0f, kInk);
            c.line({66.0f, 34.0f}, {72.0f, 48.0f}, 5.0f, kInk);
            c.line({72.0f, 48.0f}, {66.0f, 62.0f}, 5.0f, kInk);
        }
        return c.sprite(name);
    });
}

} // namespace

Sprite buttonFace(Vec2 size, Look look) {
    const char* base = look == Look::Selected  ? "menu.buttonSelected"
                       : look == Look::Pressed ? "menu.buttonPressed"
                                               : "menu.button";
    // The painter holds `size` and `look` by value, so it does not depend on this call's arguments
    // however late it runs.
    return SpriteCanvas::cachedOnShow(
        sizedName(base, size), {0.0f, 0.0f}, size, kPpu, [size, look](SpriteCanvas& c) {
            const Vec2 mid = size * 0.5f;
            // At 520 by 82 the radius is 26.24. A rim of 4 leaves an inner face of 512 by 74 with
            // radius 22.24; taking the rim off both keeps its width even round the corners.
            const float radius = size.y * 0.32f;
            const float rim = look == Look::Selected ? 7.0f : 4.0f;
            c.rect(mid, size, radius, look == Look::Selected ? kSelectedRim : kRim);
            const Vec2 inner{size.x - 2.0f * rim, size.y - 2.0f * rim};
            // One factor shades both the face and its highlight, so they brighten or darken
            // together.
            const float k = look == Look::Pressed ? 0.8f : look == Look::Selected ? 1.08f : 1.0f;
            c.rect(mid, inner, radius - rim, shade(kFace, k));
            // A lighter upper half reads as a raised face.
            c.rect({mid.x, mid.y + inner.y * 0.2f}, {inner.x - 12.0f, inner.y * 0.45f}, radius * 0.6f,
                   shade(kFaceTop, k));
        });
}

Sprite board(Vec2 size) {
    return SpriteCanvas::cachedOnShow(
        sizedName("menu.board", size), {0.0f, 0.0f}, size, kPpu, [size](SpriteCanvas& c) {
            c.rect(size * 0.5f, size, 30.0f, Color::rgb(255, 255, 255, 210));
            // Eight units smaller leaves a border of 4 on each side, and the radius drops by the
            // same 4.
            c.rect(size * 0.5f, {size.x - 8.0f, size.y - 8.0f}, 26.0f, palette::kHudPanel);
        });
}

Sprite soundOn() {
    return speaker("menu.soundOn", false);
}

Sprite soundOff() {
    return speaker("menu.soundOff", true);
}

engine::Button& menuButton(engine::GameObject& object, const char* caption, int fontSize) {
    // The faces are painted to this size, so the object needs its rectangle, with its final size,
    // before the call.
    const Vec2 size = object.getComponent<engine::RectTransform>()->sizeDelta();
    engine::Button& b = engine::ui::button(object, buttonFace(size, Look::Normal), caption, fontSize);
    b.transition = engine::Selectable::Transition::SpriteSwap;
    // The pointer selects what it moves onto, so only the selection is drawn: one rimmed button at a time.
    b.spriteState.selected = buttonFace(size, Look::Selected);
    b.spriteState.pressed = buttonFace(size, Look::Pressed);
    return b;
}

engine::Button& iconButton(engine::GameObject& object, const Sprite& picture) {
    engine::Button& b = engine::ui::button(object, picture);
    // Highlighted equals normal, so that only the selection stands out, as with the text buttons.
    b.colors.normal = b.colors.highlighted = kFace;
    b.colors.selected = kSelectedTint;
    b.colors.pressed = shade(kFace, 0.8f);
    return b;
}

} // namespace scenes::menuart
