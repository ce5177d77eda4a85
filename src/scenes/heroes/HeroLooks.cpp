/*
 * Paints hero parts from plain shapes, in coordinates centred on the part. partSprite opens a
 * canvas somewhat larger than the part, lays down the silhouette from the part's shape and
 * colours, and lets the painter for that hero add details on top, chosen by the part's name.
 * Painting order is the only depth there is: what is drawn later covers what came before. The
 * finished sprite is cached by hero and part name.
 */
#include "scenes/heroes/HeroLooks.hpp"

#include "game/tables/HeroTraits.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/SpriteCanvas.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

// Width of the dark rim, in the same units as the part sizes.
constexpr float kOutline = 0.045f;
const Color kInk = Color::rgb(35, 30, 40);
const Color kWhite = Color::rgb(255, 255, 255);

// What a painter needs for one part: the canvas and the traits, both held by reference, so a Look
// must not outlive the partSprite call that makes it.
struct Look {
    SpriteCanvas& c;
    const game::PartTraits& p;
    Vec2 half() const { return p.size * 0.5f; }
    Color fill() const { return p.color; }
    Color dark() const { return shade(p.color, 0.55f); }
};

std::vector<Vec2> outlineOf(const game::PartTraits& p) {
    std::vector<Vec2> pts;
    for (int i = 0; i < p.pointCount; ++i) pts.push_back(p.points[static_cast<std::size_t>(i)]);
    return pts;
}

/// The part's silhouette: filled, with a darker rim and a soft highlight along the top.
void silhouette(Look& l) {
    const game::PartTraits& p = l.p;
    Vec2 h = l.half();
    switch (p.shape) {
    case game::PartShape::Circle:
        // The rim is a full dark disc with a smaller one in the coat colour over it. Only size.x
        // counts for a circle, as in its collider.
        l.c.circle({}, h.x, l.dark());
        l.c.circle({}, h.x - kOutline, l.fill());
        l.c.ellipse({-h.x * 0.15f, h.x * 0.4f}, {h.x * 0.5f, h.x * 0.25f}, shade(l.fill(), 1.18f));
        return;
    case game::PartShape::Polygon:
        // A head's outline is only its collider's hull (over the horn); the art draws the head itself.
        if (std::string(p.name) == "head") break;
        l.c.polygon(outlineOf(p), l.fill());
        // The stroke is twice the rim width, as a line centred on the edge has just half its width
        // inside the shape.
        l.c.polygonOutline(outlineOf(p), kOutline * 2.0f, l.dark());
        return;
    case game::PartShape::Box:
        break;
    }
    // Boxes and heads given as polygons end up here as rounded rectangles. A 0.4 by 0.6 box gets a
    // corner radius of 0.16; the fill over it is 0.31 by 0.51 with radius 0.115, which keeps the
    // rim even round the corners.
    float r = std::min(h.x, h.y) * 0.8f;
    if (p.shape == game::PartShape::Polygon) r = std::min(h.x, h.y) * 0.5f;
    l.c.rect({}, p.size, r, l.dark());
    l.c.rect({}, p.size - Vec2{kOutline * 2, kOutline * 2}, std::max(0.0f, r - kOutline), l.fill());
    // Thin parts get no highlight.
    if (p.size.y > 0.2f && p.size.x > 0.2f) {
        l.c.rect({0.0f, h.y * 0.45f}, {p.size.x * 0.7f, p.size.y * 0.2f}, p.size.y * 0.1f,
                 shade(l.fill(), 1.15f));
    }
}

// White, pupil and glint, all scaled by `r`. The pupil sits towards +x, the way the heroes face.
void eye(SpriteCanvas& c, Vec2 at, float r) {
    c.circle(at, r, kWhite);
    c.circle(at + Vec2{r * 0.3f, 0.0f}, r * 0.55f, kInk);
    c.circle(at + Vec2{r * 0.45f, r * 0.25f}, r * 0.2f, kWhite);
}

// Positions are fractions of the half size, so (-1, -1) is the lower left corner and the pattern
// follows the part's proportions. The radius is absolute, and each spot is 1.2 times as wide as it
// is high.
void spots(Look& l, std::initializer_list<Vec2> at, float r) {
    Vec2 h = l.half();
    for (Vec2 u : at) l.c.ellipse({u.x * h.x, u.y * h.y}, {r * 1.2f, r}, l.p.accent);
}

void hoof(Look& l, Color c) {
    Vec2 h = l.half();
    // The band is 0.14 high with its centre 0.07 above the lower edge, so it ends flush with the
    // foot.
    l.c.rect({0.0f, -h.y + 0.07f}, {l.p.size.x, 0.14f}, 0.04f, c);
}

// Sits on the middle of the left edge, half of it beyond the part, within the margin that overhang
// leaves.
void tuft(Look& l, Color c) {
    Vec2 h = l.half();
    l.c.ellipse({-h.x, 0.0f}, {0.09f, 0.07f}, c);
}

void giraffe(Look& l) {
    std::string n = l.p.name;
    if (n == "body") {
        l.c.ellipse({0.0f, -0.16f}, {0.55f, 0.1f}, shade(l.fill(), 1.2f));
        spots(
            l,
            {{-0.6f, 0.3f}, {-0.15f, 0.45f}, {0.35f, 0.25f}, {0.7f, 0.45f}, {-0.35f, -0.25f}, {0.2f, -0.3f}},
            0.09f);
    } else if (n == "neck") {
        Vec2 h = l.half();
        // The mane: a strip along the back edge, painted before the spots so that they may lie
        // over it.
        l.c.rect({-h.x + 0.03f, 0.0f}, {0.07f, l.p.size.y * 0.9f}, 0.03f, l.p.accent);
        spots(l, {{0.2f, 0.7f}, {-0.1f, 0.35f}, {0.25f, 0.0f}, {-0.15f, -0.35f}, {0.2f, -0.7f}}, 0.06f);
    } else if (n == "head") {
        l.c.ellipse({0.22f, -0.02f}, {0.13f, 0.12f}, shade(l.fill(), 1.15f));
        l.c.circle({0.3f, -0.04f}, 0.025f, kInk);
        eye(l.c, {0.0f, 0.05f}, 0.055f);
        l.c.ellipse({-0.26f, 0.15f}, {0.1f, 0.05f}, l.dark());
        for (float x : {-0.16f, -0.06f}) {
            // Each horn leans back by 0.02, and its knob is centred on that shifted x, just above
            // the end of the line.
            l.c.line({x, 0.12f}, {x - 0.02f, 0.34f}, 0.035f, l.p.accent);
            l.c.circle({x - 0.02f, 0.35f}, 0.04f, l.p.accent);
        }
    } else if (n == "frontLeg" || n == "hindLeg") {
        spots(l, {{0.0f, 0.6f}, {0.1f, 0.1f}}, 0.05f);
        hoof(l, kInk);
    } else if (n == "tail") {
        tuft(l, l.p.accent);
    }
}

void rhino(Look& l) {
    std::string n = l.p.name;
    Color fold = shade(l.fill(), 0.75f);
    if (n == "body") {
        l.c.ellipse({0.05f, -0.3f}, {0.7f, 0.14f}, shade(l.fill(), 1.12f));
        for (float x : {-0.45f, 0.4f}) l.c.line({x, 0.42f}, {x + 0.06f, -0.35f}, 0.035f, fold);
        l.c.line({-0.8f, 0.1f}, {-0.55f, 0.3f}, 0.03f, fold);
    } else if (n == "head") {
        // The big horn at the front, a small one behind it, and a pointed ear at the back.
        l.c.polygon({{0.18f, 0.2f}, {0.5f, 0.7f}, {0.42f, 0.12f}}, l.p.accent);
        l.c.polygon({{0.0f, 0.3f}, {0.12f, 0.52f}, {0.16f, 0.28f}}, l.p.accent);
        l.c.polygon({{-0.38f, 0.3f}, {-0.33f, 0.55f}, {-0.2f, 0.34f}}, l.dark());
        eye(l.c, {-0.02f, 0.08f}, 0.05f);
        l.c.line({0.25f, -0.22f}, {0.4f, -0.2f}, 0.03f, fold);
        l.c.circle({0.36f, -0.05f}, 0.03f, kInk);
    } else if (n == "frontLeg" || n == "hindLeg") {
        Vec2 h = l.half();
        // Three toenails, placed from the lower edge so that they stay at the foot whatever the
        // leg's length.
        for (float x : {-0.09f, 0.0f, 0.09f}) l.c.circle({x, -h.y + 0.06f}, 0.05f, l.p.accent);
        l.c.line({-h.x + 0.05f, 0.1f}, {h.x - 0.05f, 0.12f}, 0.03f, fold);
    } else if (n == "tail") {
        tuft(l, kInk);
    }
}

void pug(Look& l) {
    std::string n = l.p.name;
    if (n == "body") {
        l.c.rect({0.0f, 0.2f}, {0.7f, 0.14f}, 0.07f, shade(l.fill(), 0.8f));
        l.c.ellipse({0.1f, -0.18f}, {0.3f, 0.1f}, shade(l.fill(), 1.15f));
    } else if (n == "head") {
        // A black mask over the face, bulging eyes and folded ears.
        l.c.ellipse({0.16f, -0.06f}, {0.22f, 0.2f}, l.p.accent);
        l.c.ellipse({-0.22f, 0.28f}, {0.13f, 0.09f}, l.p.accent);
        l.c.ellipse({0.12f, 0.3f}, {0.12f, 0.08f}, l.p.accent);
        eye(l.c, {0.06f, 0.1f}, 0.08f);
        eye(l.c, {0.26f, 0.08f}, 0.065f);
        l.c.ellipse({0.3f, -0.1f}, {0.06f, 0.04f}, kInk);
        l.c.ellipse({0.22f, -0.22f}, {0.05f, 0.07f}, Color::rgb(235, 110, 130));
        l.c.line({-0.05f, 0.22f}, {0.08f, 0.24f}, 0.02f, shade(l.fill(), 0.6f));
    } else if (n == "frontLeg" || n == "hindLeg") {
        hoof(l, l.p.accent);
    } else if (n == "tail") {
        // The curled tail is a small ring over the silhouette.
        l.c.ring({}, 0.06f, 0.035f, shade(l.fill(), 0.7f));
    }
}

void croco(Look& l) {
    std::string n = l.p.name;
    Vec2 h = l.half();
    Color scute = shade(l.fill(), 0.7f);
    auto scutes = [&](int count, float y) {
        for (int i = 0; i < count; ++i) {
            // Centres each scute in an equal share of the length: 4 of them on a part 1.0 long
            // stand at -0.375, -0.125, 0.125 and 0.375.
            float x = -h.x + (static_cast<float>(i) + 0.5f) * l.p.size.x / static_cast<float>(count);
            l.c.polygon({{x - 0.07f, y}, {x, y + 0.09f}, {x + 0.07f, y}}, scute);
        }
    };
    if (n == "body") {
        l.c.rect({0.0f, -h.y + 0.09f}, {l.p.size.x * 0.9f, 0.12f}, 0.05f, l.p.accent);
        // The row starts a little below the top edge, so the bases overlap the body and no gap
        // shows.
        scutes(7, h.y - 0.04f);
    } else if (n == "snout") {
        for (int i = 0; i < 6; ++i) {
            float x = -0.35f + 0.15f * static_cast<float>(i);
            l.c.polygon({{x, -0.02f}, {x + 0.04f, -0.1f}, {x + 0.08f, -0.02f}}, kWhite);
        }
        // The mouth line comes after the teeth and covers their upper ends. The eye further down
        // is built up from a bump in the coat colour, then the iris, then a slit pupil.
        l.c.line({-0.5f, -0.02f}, {0.5f, -0.02f}, 0.025f, l.dark());
        l.c.circle({0.46f, 0.04f}, 0.03f, kInk);
        l.c.circle({-0.36f, 0.17f}, 0.1f, l.fill());
        l.c.circle({-0.36f, 0.19f}, 0.065f, Color::rgb(250, 210, 60));
        l.c.rect({-0.35f, 0.19f}, {0.025f, 0.09f}, 0.01f, kInk);
    } else if (n == "tail" || n == "tailTip") {
        scutes(n == "tail" ? 4 : 3, h.y - 0.03f);
    } else if (n == "frontLeg" || n == "hindLeg") {
        for (float x : {-0.05f, 0.02f, 0.09f}) l.c.circle({x, -h.y + 0.02f}, 0.03f, shade(l.fill(), 0.5f));
    }
}

/// How far the art of a part reaches beyond its collider (horns, ears, ossicones).
Vec2 overhang(const game::HeroTraits& hero, const game::PartTraits& p) {
    std::string n = p.name;
    // The rhino's horn is painted up to y = 0.7 and the giraffe's knobs up to 0.39, so these heads
    // need far more room above than the pug's.
    if (n == "head" && std::string(hero.name) != "pug") return {0.15f, 0.45f};
    if (n == "head") return {0.1f, 0.12f};
    if (n == "snout") return {0.1f, 0.25f};
    return {0.12f, 0.12f};
}

} // namespace

engine::Sprite partSprite(const game::HeroTraits& hero, const game::PartTraits& p) {
    // This is the cache key, so parts of one hero that share a name also share a picture.
    std::string name = std::string("hero.") + hero.name + "." + p.name;
    return SpriteCanvas::cached(name, [&] {
        Vec2 h = p.size * 0.5f;
        Vec2 more = overhang(hero, p);
        // The side margin also serves below; only the top has its own. A pug head of 0.8 by 0.7
        // gets a canvas from (-0.5, -0.45) to (0.5, 0.47).
        SpriteCanvas c({-h.x - more.x, -h.y - more.x}, {h.x + more.x, h.y + more.y},
                       layers::kHeroPixelsPerUnit);
        Look look{c, p};
        silhouette(look);
        std::string kind = hero.name;
        // A hero with another name keeps the bare silhouette.
        if (kind == "giraffe") giraffe(look);
        if (kind == "rhino") rhino(look);
        if (kind == "pug") pug(look);
        if (kind == "croco") croco(look);
        return c.sprite(name);
    });
}

} // namespace scenes
