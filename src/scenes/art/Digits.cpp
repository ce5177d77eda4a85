#include "scenes/art/Digits.hpp"

#include "scenes/art/SpriteCanvas.hpp"

#include <array>
#include <cstdint>

namespace scenes {

using engine::Vec2;

namespace {

// Segments a..g as bits 0..6: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<std::uint8_t, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// The capitals that seven segments can show, for the ghost's sign.
constexpr std::string_view kLetterSegments = "GHOS";
constexpr std::array<std::uint8_t, 4> kLetterMasks = {0x3D, 0x76, 0x3F, 0x6D};

void glyph(SpriteCanvas& c, std::uint8_t segments, Vec2 o, float w, float h, float t, engine::Color col) {
    // Segment ends in glyph space (origin bottom-left).
    const std::array<std::array<Vec2, 2>, 7> ends = {{
        {{{0.0f, h}, {w, h}}},
        {{{w, h}, {w, h * 0.5f}}},
        {{{w, h * 0.5f}, {w, 0.0f}}},
        {{{0.0f, 0.0f}, {w, 0.0f}}},
        {{{0.0f, h * 0.5f}, {0.0f, 0.0f}}},
        {{{0.0f, h}, {0.0f, h * 0.5f}}},
        {{{0.0f, h * 0.5f}, {w, h * 0.5f}}},
    }};
    for (std::size_t s = 0; s < ends.size(); ++s) {
        if (segments & (1u << s)) c.capsule(o + ends[s][0], o + ends[s][1], t * 0.5f, col);
    }
}

} // namespace

void drawDigits(SpriteCanvas& c, std::string_view text, Vec2 center, float height, engine::Color color) {
    float t = height * 0.16f;
    float w = height * 0.45f;
    float advance = w + height * 0.22f;
    float total = advance * static_cast<float>(text.size()) - height * 0.22f;
    Vec2 o{center.x - total * 0.5f, center.y - height * 0.5f + t * 0.5f};
    float h = height - t;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            glyph(c, kDigitSegments[static_cast<std::size_t>(ch - '0')], o, w, h, t, color);
        } else if (const auto letter = kLetterSegments.find(ch); letter != std::string_view::npos) {
            glyph(c, kLetterMasks[letter], o, w, h, t, color);
        } else if (ch == 'T') {
            // No segments make a T: a bar over a stem.
            c.capsule(o + Vec2{0.0f, h}, o + Vec2{w, h}, t * 0.5f, color);
            c.capsule(o + Vec2{w * 0.5f, h}, o + Vec2{w * 0.5f, 0.0f}, t * 0.5f, color);
        } else if (ch == 'm') {
            // Two humps at half height.
            float mh = h * 0.55f;
            for (float x : {0.0f, w * 0.5f, w})
                c.capsule(o + Vec2{x, 0.0f}, o + Vec2{x, mh}, t * 0.4f, color);
            c.capsule(o + Vec2{0.0f, mh}, o + Vec2{w, mh}, t * 0.4f, color);
        }
        o.x += advance;
    }
}

} // namespace scenes
