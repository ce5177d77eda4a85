/*
 * Paints a button's round face through the sprite cache and builds a UI node that shows it, with
 * the letter as a separate text label on top. Both steps take their colours from lookOf, so face
 * and letter outline match. The node's size, not the canvas's, decides how large the glyph
 * appears.
 */
#include "scenes/art/PadGlyph.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

// Painted large and drawn small, so they stay round and sharp on big windows.
constexpr float kSide = 64.0f;
// 64 units at 2 pixels each make a texture 128 pixels square.
constexpr float kPpu = 2.0f;

struct Look {
    const char* name;
    Color face;
    const char* letter;
};

// The colours most pads print on these buttons.
Look lookOf(PadButton button) {
    switch (button) {
    case PadButton::A:
        return {"pad.a", Color::rgb(76, 184, 80), "A"};
    case PadButton::B:
        return {"pad.b", Color::rgb(226, 72, 60), "B"};
    case PadButton::Start:
        break;
    }
    return {"pad.start", Color::rgb(112, 124, 148), ""};
}

} // namespace

engine::Sprite padGlyphFace(PadButton button) {
    const Look look = lookOf(button);
    // The name is the cache key, so each look needs its own; the painting below is skipped once
    // that name is stored.
    return SpriteCanvas::cached(look.name, [&] {
        SpriteCanvas c({0.0f, 0.0f}, {kSide, kSide}, kPpu);
        const Vec2 mid{kSide * 0.5f, kSide * 0.5f};
        // Each disc covers the middle of the one before: radii 31, 28 and 24 leave a white ring 3
        // units wide and a dark one 4 wide.
        c.circle(mid, kSide * 0.5f - 1.0f, Color::white());
        c.circle(mid, kSide * 0.5f - 4.0f, shade(look.face, 0.7f));
        c.circle(mid, kSide * 0.5f - 8.0f, look.face);
        // A lighter cap over the upper half reads as a raised, round button.
        c.ellipse({mid.x, mid.y + 9.0f}, {17.0f, 10.0f}, shade(look.face, 1.18f));
        if (button == PadButton::Start)
            c.polygon({{mid.x - 8.0f, mid.y - 11.0f}, {mid.x + 12.0f, mid.y}, {mid.x - 8.0f, mid.y + 11.0f}},
                      palette::kSignPost);
        return c.sprite(look.name);
    });
}

engine::GameObject& padGlyph(engine::GameObject& parent, std::string name, PadButton button, Vec2 anchor,
                             Vec2 position, float size) {
    engine::GameObject& glyph = engine::ui::node(parent, std::move(name), anchor, position, {size, size});
    engine::ui::image(glyph, padGlyphFace(button));
    const Look look = lookOf(button);
    // The text scales with the glyph: a size of 50 gives a font size of 30.
    if (*look.letter)
        engine::ui::label(engine::ui::fill(glyph, "letter"), look.letter, static_cast<int>(size * 0.6f),
                          engine::TextAnchor::MiddleCenter,
                          {.outlineColor = shade(look.face, 0.5f), .outlinePerSize = 0.06f});
    return glyph;
}

} // namespace scenes
