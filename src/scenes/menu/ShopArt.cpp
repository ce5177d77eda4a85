/*
 * Paints the shop's pictures in code and hands each one out as a sprite. The small painters in the
 * unnamed namespace draw onto a canvas they are given, back to front, so a later shape covers an
 * earlier one; y grows upward. The public functions pick a cache name, paint directly or through
 * the badge helper, and return the sprite kept under that name. The name must therefore tell apart
 * whatever changes the picture, such as an animal being owned or locked, or two looks would share
 * one entry.
 */
#include "scenes/menu/ShopArt.hpp"

#include "ads/ShowRew.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

#include <array>
#include <string>

namespace scenes::shopart {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kPpu = 2.0f;
constexpr float kBadge = 200.0f;
constexpr Vec2 kMid{kBadge * 0.5f, kBadge * 0.5f};
constexpr Color kRim = Color::rgb(20, 30, 50, 230);
constexpr Color kLocked = Color::rgb(46, 56, 76);
constexpr Color kWhite = Color::rgb(255, 255, 255);
// Also the colour magnet() uses to hide half of its ring, so the badge's disc and that cover must
// stay the same constant.
constexpr Color kPowerupDisc = Color::rgb(60, 90, 150);

/// Paints in the hero's colours, or everything in one dark tone for a locked animal.
struct Brush {
    // Borrowed for the length of one paint call; a Brush must not outlive the canvas.
    SpriteCanvas& c;
    bool owned;
    // Detail colours such as eyes and spots collapse into the same tone when locked, which leaves
    // a plain silhouette without a second set of painters.
    Color operator()(Color real) const { return owned ? real : kLocked; }
};

void giraffe(const Brush& b) {
    const Color coat = b(Color::rgb(246, 196, 70));
    const Color spot = b(Color::rgb(178, 104, 44));
    b.c.capsule({100.0f, 40.0f}, {100.0f, 104.0f}, 22.0f, coat);
    b.c.line({86.0f, 150.0f}, {80.0f, 172.0f}, 6.0f, spot);
    b.c.line({114.0f, 150.0f}, {120.0f, 172.0f}, 6.0f, spot);
    b.c.circle({80.0f, 174.0f}, 7.0f, spot);
    b.c.circle({120.0f, 174.0f}, 7.0f, spot);
    b.c.ellipse({100.0f, 128.0f}, {32.0f, 30.0f}, coat);
    b.c.ellipse({100.0f, 108.0f}, {24.0f, 18.0f}, b(Color::rgb(252, 226, 150)));
    b.c.circle({92.0f, 80.0f}, 7.0f, spot);
    b.c.circle({108.0f, 62.0f}, 6.0f, spot);
    b.c.circle({94.0f, 50.0f}, 5.0f, spot);
    b.c.circle({88.0f, 134.0f}, 5.0f, b(palette::kInk));
    b.c.circle({112.0f, 134.0f}, 5.0f, b(palette::kInk));
}

void rhino(const Brush& b) {
    const Color hide = b(Color::rgb(150, 156, 170));
    b.c.ellipse({70.0f, 140.0f}, {12.0f, 18.0f}, hide);
    b.c.ellipse({130.0f, 140.0f}, {12.0f, 18.0f}, hide);
    b.c.ellipse({100.0f, 100.0f}, {52.0f, 46.0f}, hide);
    b.c.ellipse({100.0f, 76.0f}, {38.0f, 24.0f}, b(Color::rgb(178, 184, 196)));
    b.c.polygon({{88.0f, 96.0f}, {112.0f, 96.0f}, {100.0f, 146.0f}}, b(Color::rgb(236, 228, 206)));
    b.c.circle({76.0f, 114.0f}, 5.0f, b(palette::kInk));
    b.c.circle({124.0f, 114.0f}, 5.0f, b(palette::kInk));
    b.c.circle({90.0f, 72.0f}, 4.0f, b(palette::kInk));
    b.c.circle({110.0f, 72.0f}, 4.0f, b(palette::kInk));
}

void pug(const Brush& b) {
    const Color fur = b(Color::rgb(226, 186, 132));
    const Color dark = b(Color::rgb(70, 54, 46));
    b.c.ellipse({58.0f, 128.0f}, {18.0f, 26.0f}, dark);
    b.c.ellipse({142.0f, 128.0f}, {18.0f, 26.0f}, dark);
    b.c.ellipse({100.0f, 104.0f}, {50.0f, 48.0f}, fur);
    b.c.ellipse({100.0f, 84.0f}, {30.0f, 22.0f}, dark);
    b.c.ellipse({100.0f, 92.0f}, {9.0f, 6.0f}, b(palette::kInk));
    b.c.circle({80.0f, 118.0f}, 8.0f, b(kWhite));
    b.c.circle({120.0f, 118.0f}, 8.0f, b(kWhite));
    b.c.circle({80.0f, 118.0f}, 5.0f, b(palette::kInk));
    b.c.circle({120.0f, 118.0f}, 5.0f, b(palette::kInk));
    b.c.line({88.0f, 68.0f}, {112.0f, 68.0f}, 4.0f, b(Color::rgb(220, 90, 100)));
}

void croco(const Brush& b) {
    const Color skin = b(Color::rgb(96, 172, 84));
    const Color belly = b(Color::rgb(190, 222, 130));
    b.c.capsule({60.0f, 96.0f}, {160.0f, 90.0f}, 24.0f, skin);
    b.c.capsule({70.0f, 78.0f}, {156.0f, 78.0f}, 10.0f, belly);
    // x takes 96, 110, 124 and 138 (152 is past the limit), giving four teeth that hang from y 86
    // down to 76.
    for (float x = 96.0f; x <= 150.0f; x += 14.0f) {
        b.c.polygon({{x - 5.0f, 86.0f}, {x + 5.0f, 86.0f}, {x, 76.0f}}, b(kWhite));
    }
    b.c.circle({66.0f, 124.0f}, 16.0f, skin);
    b.c.circle({92.0f, 124.0f}, 16.0f, skin);
    b.c.circle({66.0f, 128.0f}, 8.0f, b(kWhite));
    b.c.circle({92.0f, 128.0f}, 8.0f, b(kWhite));
    b.c.circle({68.0f, 128.0f}, 4.0f, b(palette::kInk));
    b.c.circle({94.0f, 128.0f}, 4.0f, b(palette::kInk));
    b.c.circle({150.0f, 100.0f}, 3.0f, b(palette::kInk));
}

// Takes the canvas and not a Brush, so the lock keeps its gold on a badge whose animal is drawn in
// the locked tone. The body spans y 70 to 114 and covers the foot of the ring, leaving the arch
// above it.
void padlock(SpriteCanvas& c) {
    const Color metal = Color::rgb(250, 196, 64);
    c.ring({100.0f, 118.0f}, 18.0f, 7.0f, metal);
    c.rect({100.0f, 92.0f}, {56.0f, 44.0f}, 8.0f, metal);
    c.circle({100.0f, 96.0f}, 6.0f, palette::kInk);
    c.rect({100.0f, 86.0f}, {5.0f, 14.0f}, 2.0f, palette::kInk);
}

/// `paint` runs when the badge is first shown, so it holds what it needs by value.
Sprite badge(const std::string& name, Color disc, const std::function<void(SpriteCanvas&)>& paint) {
    return SpriteCanvas::cachedOnShow(name, {0.0f, 0.0f}, {kBadge, kBadge}, kPpu,
                                      [disc, paint](SpriteCanvas& c) {
                                          // Radius 99 keeps the circle 1 unit inside the 200-unit
                                          // square, and the disc at 93 leaves a 6-unit rim
                                          // showing. The disc goes down before `paint`, so a
                                          // painter can rely on a filled background.
                                          c.circle(kMid, 99.0f, kRim);
                                          c.circle(kMid, 93.0f, disc);
                                          paint(c);
                                      });
}

// The parts scale with `r`, so one painter serves small and large coins: r = 38 gives a face of
// radius 31.16 and a bar of 11.4 by 34.2.
void coinAt(SpriteCanvas& c, Vec2 at, float r) {
    c.circle(at, r, Color::rgb(196, 136, 20));
    c.circle(at, r * 0.82f, palette::kCoinGold);
    c.rect(at, {r * 0.3f, r * 0.9f}, r * 0.1f, Color::rgb(255, 236, 140));
}

void magnet(SpriteCanvas& c) {
    const Color red = Color::rgb(220, 60, 50);
    c.ring({100.0f, 104.0f}, 40.0f, 22.0f, red);
    // The upper half of the ring goes under the disc colour, leaving a U.
    c.rect({100.0f, 136.0f}, {110.0f, 40.0f}, 0.0f, kPowerupDisc);
    // The arms reach from y 111 to 145, starting below the cover's lower edge at 116 so that they
    // join what is left of the ring. They must be painted after the cover, which would otherwise
    // hide most of them.
    c.rect({71.0f, 128.0f}, {22.0f, 34.0f}, 0.0f, red);
    c.rect({129.0f, 128.0f}, {22.0f, 34.0f}, 0.0f, red);
    c.rect({71.0f, 150.0f}, {22.0f, 14.0f}, 0.0f, Color::rgb(220, 224, 232));
    c.rect({129.0f, 150.0f}, {22.0f, 14.0f}, 0.0f, Color::rgb(220, 224, 232));
}

void battery(SpriteCanvas& c) {
    c.rect({100.0f, 96.0f}, {64.0f, 104.0f}, 10.0f, kWhite);
    c.rect({100.0f, 152.0f}, {26.0f, 12.0f}, 3.0f, kWhite);
    c.rect({100.0f, 96.0f}, {50.0f, 90.0f}, 6.0f, palette::kInk);
    c.rect({100.0f, 78.0f}, {42.0f, 46.0f}, 4.0f, Color::rgb(110, 210, 90));
    c.ellipse({100.0f, 118.0f}, {10.0f, 14.0f}, Color::rgb(110, 210, 90));
}

void spring(SpriteCanvas& c) {
    for (int i = 0; i < 4; ++i) {
        // Coils start at y 54, 72, 90 and 108 and each rises 9 units to the right, so the last
        // ends at 117, below the arrow's base at 126.
        const float y = 54.0f + 18.0f * static_cast<float>(i);
        c.line({70.0f, y}, {130.0f, y + 9.0f}, 8.0f, Color::rgb(220, 224, 232));
    }
    c.rect({100.0f, 46.0f}, {80.0f, 12.0f}, 4.0f, palette::kInk);
    c.polygon({{70.0f, 126.0f}, {130.0f, 126.0f}, {100.0f, 166.0f}}, Color::rgb(255, 120, 60));
}

void doubleCoins(SpriteCanvas& c) {
    coinAt(c, {80.0f, 88.0f}, 38.0f);
    coinAt(c, {122.0f, 116.0f}, 38.0f);
}

void flame(SpriteCanvas& c) {
    c.polygon({{60.0f, 70.0f}, {100.0f, 170.0f}, {140.0f, 70.0f}, {100.0f, 40.0f}}, Color::rgb(240, 90, 40));
    c.polygon({{78.0f, 74.0f}, {100.0f, 136.0f}, {122.0f, 74.0f}, {100.0f, 54.0f}}, Color::rgb(255, 200, 60));
    c.ellipse({100.0f, 72.0f}, {10.0f, 14.0f}, kWhite);
}

void rimBolt(SpriteCanvas& c) {
    c.ring({100.0f, 100.0f}, 56.0f, 12.0f, Color::rgb(240, 80, 160));
    c.polygon({{108.0f, 150.0f},
               {80.0f, 96.0f},
               {100.0f, 96.0f},
               {92.0f, 50.0f},
               {122.0f, 108.0f},
               {102.0f, 108.0f}},
              palette::kEnergyFull);
}

// Two strokes meeting at one shared point: around (110, 42) they run from (88, 42) down to (104,
// 26) and up to (134, 58).
void tick(SpriteCanvas& c, Vec2 mid, Color ink) {
    c.line({mid.x - 22.0f, mid.y}, {mid.x - 6.0f, mid.y - 16.0f}, 9.0f, ink);
    c.line({mid.x - 6.0f, mid.y - 16.0f}, {mid.x + 24.0f, mid.y + 16.0f}, 9.0f, ink);
}

} // namespace

Sprite animal(int kind, bool owned) {
    using Painter = void (*)(const Brush&);
    static constexpr std::array<Painter, 4> heads = {giraffe, rhino, pug, croco};
    // The raw `kind` goes into the name while the painter is picked from its low two bits: kind 5
    // would draw the rhino under a name of its own.
    const std::string name = "shop.animal" + std::to_string(kind) + (owned ? ".owned" : ".locked");
    const Color disc = owned ? Color::rgb(150, 206, 240) : Color::rgb(92, 104, 124);
    return badge(name, disc, [kind, owned](SpriteCanvas& c) {
        // The mask keeps the index within the four heads. `kind` and `owned` are copied into the
        // lambda because it may run after animal() has returned.
        heads[static_cast<std::size_t>(kind & 3)](Brush{c, owned});
        if (!owned) padlock(c);
    });
}

Sprite powerup(int slot) {
    using Painter = void (*)(SpriteCanvas&);
    static constexpr std::array<Painter, 6> pictures = {magnet, battery, spring, doubleCoins, flame, rimBolt};
    // The remainder keeps the index below 6, so slot 7 would draw the battery, cached under its
    // own name.
    return badge("shop.powerup" + std::to_string(slot), kPowerupDisc,
                 pictures[static_cast<std::size_t>(slot) % pictures.size()]);
}

Sprite face(Face which) {
    // Two flags describe the four faces: `buying` picks the coin and plus or the tick, `on` picks
    // the body colour within that pair. BuyDisabled becomes "shop.buy_disabled".
    const bool buying = which == Face::Buy || which == Face::BuyDisabled;
    const bool on = which == Face::Buy || which == Face::Use;
    const std::string name = std::string("shop.") + (buying ? "buy" : "use") + (on ? "" : "_disabled");
    // Captures by reference, which relies on the painting being done before this call returns; the
    // badges, painted later, copy instead.
    return SpriteCanvas::cached(name, [&] {
        const Vec2 size{220.0f, 84.0f};
        SpriteCanvas c({0.0f, 0.0f}, size, kPpu);
        // The chosen animal's tick is a bright green, not the grey of a purchase out of reach.
        const Color body = buying ? (on ? Color::rgb(76, 180, 72) : Color::rgb(130, 136, 148))
                                  : (on ? Color::rgb(60, 140, 220) : Color::rgb(40, 170, 110));
        c.rect(size * 0.5f, size, 26.0f, kRim);
        // 8 units smaller in each direction leaves a 4-unit rim, and the corner radius drops by
        // the same 4 to keep the two outlines parallel.
        c.rect(size * 0.5f, {size.x - 8.0f, size.y - 8.0f}, 22.0f, body);
        c.rect({110.0f, 56.0f}, {196.0f, 26.0f}, 12.0f, shade(body, 1.15f));
        if (buying) {
            coinAt(c, {84.0f, 42.0f}, 24.0f);
            c.rect({140.0f, 42.0f}, {34.0f, 9.0f}, 3.0f, kWhite);
            c.rect({140.0f, 42.0f}, {9.0f, 34.0f}, 3.0f, kWhite);
        } else {
            tick(c, {110.0f, 42.0f}, kWhite);
        }
        return c.sprite(name);
    });
}

Sprite freeCoins(bool offer) {
    const std::string name = offer ? game::ShowRew::kOfferSprite : "bar_coins_noad";
    return SpriteCanvas::cached(name, [&] {
        const Vec2 size{220.0f, 84.0f};
        SpriteCanvas c({0.0f, 0.0f}, size, kPpu);
        c.rect(size * 0.5f, size, 26.0f, kRim);
        c.rect(size * 0.5f, {size.x - 8.0f, size.y - 8.0f}, 22.0f,
               offer ? Color::rgb(240, 80, 160) : Color::rgb(110, 116, 130));
        c.circle({60.0f, 42.0f}, 26.0f, offer ? kWhite : Color::rgb(170, 174, 184));
        // The triangle's centroid is at about (59.3, 42), so the play sign looks centred in the
        // circle at (60, 42).
        c.polygon({{52.0f, 56.0f}, {52.0f, 28.0f}, {74.0f, 42.0f}}, offer ? Color::rgb(240, 80, 160) : kRim);
        coinAt(c, {130.0f, 42.0f}, 22.0f);
        coinAt(c, {166.0f, 42.0f}, 22.0f);
        return c.sprite(name);
    });
}

Sprite arrow(bool forward) {
    const std::string name = forward ? "shop.arrowNext" : "shop.arrowPrev";
    return SpriteCanvas::cached(name, [&] {
        SpriteCanvas c({0.0f, 0.0f}, {96.0f, 96.0f}, kPpu);
        c.circle({48.0f, 48.0f}, 47.0f, kRim);
        // A white face: the button's tint colours it.
        c.circle({48.0f, 48.0f}, 42.0f, kWhite);
        // The left arrow is the right one mirrored in the 96-unit canvas: 96 - 70 = 26 and 96 - 36
        // = 60.
        const float tip = forward ? 70.0f : 26.0f;
        const float back = forward ? 36.0f : 60.0f;
        c.polygon({{back, 72.0f}, {tip, 48.0f}, {back, 24.0f}}, palette::kInk);
        return c.sprite(name);
    });
}

Sprite coin() {
    return SpriteCanvas::cached("shop.coin", [] {
        SpriteCanvas c({0.0f, 0.0f}, {48.0f, 48.0f}, kPpu);
        coinAt(c, {24.0f, 24.0f}, 23.0f);
        return c.sprite("shop.coin");
    });
}

} // namespace scenes::shopart
