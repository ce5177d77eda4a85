/*
 * Paints the world's pieces, each in a frame whose origin lands on the object's position, so the
 * bounds given to a canvas also decide where the piece hangs or stands. Painting goes through
 * `SpriteCanvas::cached` under a name, and functions with a parameter build that parameter into
 * the name so that different pictures don't share an entry. Within a piece the calls run back to
 * front, later shapes covering earlier ones. `show` then puts a finished sprite on an object with
 * its drawing order.
 */
#include "scenes/art/WorldSprites.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/Digits.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

#include <cmath>
#include <string>

namespace scenes::art {

using engine::Color;
using engine::Sprite;
using engine::Vec2;
using namespace palette;

namespace {

constexpr float kPpu = layers::kWorldPixelsPerUnit;

} // namespace

void show(engine::GameObject& object, const Sprite& sprite, int sortingOrder) {
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = sortingOrder;
}

Sprite grassBand() {
    return SpriteCanvas::cached("world.grassBand", [] {
        SpriteCanvas c({-0.5f, -0.47f}, {0.5f, 0.155f}, kPpu);
        // The strips are 1.02 wide on a canvas 1 wide, so their ends fall outside it and the
        // colour reaches both edges where tiles meet.
        c.rect({0.0f, -0.2f}, {1.02f, 0.4f}, 0.0f, kGrass);
        c.rect({0.0f, -0.04f}, {1.02f, 0.08f}, 0.0f, kGrassLight);
        c.rect({0.0f, -0.4f}, {1.02f, 0.08f}, 0.0f, kGrassDark);
        // Blades along the top; the band tiles, so they are spaced evenly across it.
        for (int i = 0; i < 8; ++i) {
            // The first and last blades stand 0.0625, half a step, from the edges, so the 0.125
            // spacing continues into the next tile. With a half width of 0.05 no blade crosses the
            // seam.
            float x = -0.5f + 0.0625f + 0.125f * static_cast<float>(i);
            // Blades 0, 3 and 6 are the tall ones; 0.15 just fits under the canvas top at 0.155.
            float h = (i % 3 == 0) ? 0.15f : 0.1f;
            c.polygon({{x - 0.05f, 0.0f}, {x + 0.01f, h}, {x + 0.05f, 0.0f}}, (i % 2) ? kGrass : kGrassLight);
        }
        return c.sprite("world.grassBand");
    });
}

Sprite dirtColumn() {
    return SpriteCanvas::cached("world.dirt", [] {
        // A plain gradient has no fine detail, so this one uses 32 pixels per unit, half of
        // `kPpu`.
        SpriteCanvas c({-0.5f, -1.0f}, {0.5f, 0.0f}, 32.0f);
        c.gradient(kDirtTop, kDirtDeep);
        return c.sprite("world.dirt");
    });
}

Sprite hillBody() {
    return SpriteCanvas::cached("world.hill", [] {
        SpriteCanvas c({0.0f, -1.0f}, {4.0f, 2.0f}, kPpu);
        std::vector<Vec2> top;
        for (int i = 0; i <= 24; ++i) {
            float u = static_cast<float>(i) / 24.0f;
            // A parabola over the width of 4: height 0 at both ends, 1.5 at a quarter and the full
            // 2 in the middle.
            top.push_back({4.0f * u, 2.0f * 4.0f * u * (1.0f - u)});
        }
        std::vector<Vec2> body = top;
        // The outline runs left to right over the top, so the bottom corners must follow right
        // first, then left, or the polygon would cross itself.
        body.push_back({4.0f, -1.0f});
        body.push_back({0.0f, -1.0f});
        c.polygon(body, kHillDirt);
        // Strata, then a fade into the ground's dirt at the bottom.
        for (float y : {1.1f, 0.5f}) {
            // Half the mound's width at height `y`, from solving the parabola for x: about 1.34 at
            // 1.1. Strokes use 80% of it to stay inside the slope, and the clamp keeps the root
            // real for heights above 2.
            float half = std::sqrt(std::max(0.0f, 1.0f - y / 2.0f)) * 2.0f;
            c.line({2.0f - half * 0.8f, y}, {2.0f + half * 0.8f, y - 0.05f}, 0.06f, shade(kHillDirt, 0.85f));
        }
        c.circle({1.3f, 0.8f}, 0.12f, kStone);
        c.circle({2.8f, 0.3f}, 0.09f, kStone);
        // The gradient takes pixel rows, hence `px`: clear at the baseline, row 128, and full dirt
        // colour at the bottom, row 192.
        c.painter().verticalGradient(Color::clear(), kDirtTop, c.px(Vec2{0, 0.0f}).y, c.px(Vec2{0, -1.0f}).y);
        return c.sprite("world.hill");
    });
}

Sprite cloud(int variant) {
    // Only the remainder matters, so variants 0, 2 and 4 share one texture.
    std::string name = "world.cloud" + std::to_string(variant % 2);
    return SpriteCanvas::cached(name, [&] {
        SpriteCanvas c({-2.2f, -0.6f}, {2.2f, 1.4f}, kPpu);
        bool wide = variant % 2 == 0;
        c.ellipse({0.0f, -0.1f}, {2.0f, 0.45f}, kCloudShade);
        c.circle({-1.0f, 0.25f}, 0.6f, kCloud);
        c.circle({wide ? 0.1f : 0.2f, 0.55f}, wide ? 0.8f : 0.7f, kCloud);
        c.circle({1.1f, 0.2f}, 0.55f, kCloud);
        // Drawn last to join the puffs into one base. It reaches down to -0.4 while the shade
        // reaches -0.55, which leaves a darker underside.
        c.ellipse({0.0f, 0.0f}, {1.9f, 0.4f}, kCloud);
        return c.sprite(name);
    });
}

Sprite groundDecor(int kind) {
    std::string name = "world.decor" + std::to_string(kind);
    return SpriteCanvas::cached(name, [&] {
        // Every kind uses this one region, sized for the tree, whose crown spans x from -1.45 to
        // 1.55 and rises to 4.3. The extra 0.1 below the foot holds shapes that dip under the
        // ground line.
        SpriteCanvas c({-1.6f, -0.1f}, {1.6f, 4.6f}, kPpu);
        switch (kind) {
        case 0:
            for (float x : {-0.15f, 0.0f, 0.15f}) {
                // The tip moves outward by 0.6 of the blade's offset, so the outer blades lean
                // away and the middle one stands straight.
                c.polygon({{x - 0.06f, 0.0f}, {x + x * 0.6f, 0.38f}, {x + 0.06f, 0.0f}}, kGrassDark);
            }
            break;
        case 1:
            for (float x : {-0.25f, 0.1f, 0.3f}) {
                c.line({x, 0.0f}, {x, 0.35f}, 0.04f, kGrassDark);
                c.circle({x, 0.38f}, 0.09f, x > 0.0f ? kFlowerA : kFlowerB);
                c.circle({x, 0.38f}, 0.035f, Color::rgb(255, 250, 230));
            }
            break;
        case 2:
            c.ellipse({0.0f, 0.15f}, {0.42f, 0.26f}, shade(kStone, 0.8f));
            c.ellipse({-0.05f, 0.2f}, {0.36f, 0.2f}, kStone);
            c.ellipse({-0.12f, 0.28f}, {0.14f, 0.06f}, shade(kStone, 1.2f));
            break;
        case 3:
            c.circle({-0.4f, 0.4f}, 0.42f, kLeaves);
            c.circle({0.35f, 0.45f}, 0.46f, kLeaves);
            c.circle({0.0f, 0.7f}, 0.5f, kLeavesLight);
            break;
        // Any kind outside 0 to 3 paints the tree, but under its own name and so with its own
        // texture.
        default:
            c.rect({0.0f, 1.3f}, {0.36f, 2.6f}, 0.1f, kTrunk);
            c.circle({0.0f, 3.2f}, 1.1f, kLeaves);
            c.circle({-0.7f, 2.7f}, 0.75f, kLeaves);
            c.circle({0.75f, 2.8f}, 0.8f, kLeaves);
            c.circle({-0.2f, 3.5f}, 0.7f, kLeavesLight);
            break;
        }
        return c.sprite(name);
    });
}

Sprite distanceSign(int metres) {
    std::string name = "world.sign" + std::to_string(metres);
    return SpriteCanvas::cached(name, [&] {
        std::string label = std::to_string(metres) + "m";
        // `drawDigits` advances about 0.415 per character at the height of 0.62 used below, so
        // 0.42 each plus 0.4 keeps the side margins nearly constant; "100m" gets a board 2.08
        // wide. Change the text height and this width together.
        float boardW = 0.4f + 0.42f * static_cast<float>(label.size());
        SpriteCanvas c({-boardW * 0.5f - 0.1f, 0.0f}, {boardW * 0.5f + 0.1f, 3.2f}, kPpu);
        c.rect({0.0f, 1.2f}, {0.2f, 2.4f}, 0.05f, kSignPost);
        // The dark plate is 0.12 larger than the board in both directions, which shows as a 0.06
        // rim. It also hides the top of the post.
        c.rect({0.0f, 2.55f}, {boardW + 0.1f, 1.1f}, 0.2f, kInk);
        c.rect({0.0f, 2.55f}, {boardW - 0.02f, 0.98f}, 0.16f, kSignBoard);
        drawDigits(c, label, {0.0f, 2.55f}, 0.62f, kInk);
        return c.sprite(name);
    });
}

Sprite ghostSign(int metres) {
    std::string name = "world.ghostSign" + std::to_string(metres);
    return SpriteCanvas::cached(name, [&] {
        // The text is limited to characters `drawDigits` can paint; the space comes out as a gap
        // as wide as a glyph.
        std::string label = "GHOST " + std::to_string(metres) + "m";
        float boardW = 0.4f + 0.42f * static_cast<float>(label.size());
        // Taller than the distance signs, so it stands clear of one nearby.
        SpriteCanvas c({-boardW * 0.5f - 0.1f, 0.0f}, {boardW * 0.5f + 0.1f, 4.4f}, kPpu);
        c.rect({0.0f, 1.8f}, {0.16f, 3.6f}, 0.05f, kGhostRim);
        c.rect({0.0f, 3.75f}, {boardW + 0.1f, 1.1f}, 0.2f, kGhostRim);
        c.rect({0.0f, 3.75f}, {boardW - 0.02f, 0.98f}, 0.16f, kGhostBoard);
        drawDigits(c, label, {0.0f, 3.75f}, 0.62f, shade(kGhostRim, 0.6f));
        return c.sprite(name);
    });
}

Sprite trailBand() {
    return SpriteCanvas::cached("world.trail", [] {
        // The region starts at x 0, so stretching the object lengthens the band to the right only,
        // and both strips are uniform along x and keep their look.
        SpriteCanvas c({0.0f, -0.14f}, {1.0f, 0.14f}, kPpu);
        c.rect({0.5f, 0.0f}, {1.0f, 0.28f}, 0.0f, Color::rgb(255, 236, 190, 90));
        c.rect({0.5f, 0.0f}, {1.0f, 0.08f}, 0.0f, Color::rgb(255, 244, 214, 190));
        return c.sprite("world.trail");
    });
}

Sprite startPost() {
    return SpriteCanvas::cached("world.start", [] {
        SpriteCanvas c({-0.9f, 0.0f}, {0.9f, 4.2f}, kPpu);
        c.rect({0.0f, 1.8f}, {0.18f, 3.6f}, 0.05f, kSignPost);
        // A chequered flag.
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Row plus column alternates the colours in both directions.
                Color sq = (row + col) % 2 ? kInk : Color::rgb(255, 255, 255);
                c.rect({0.15f + 0.18f * static_cast<float>(col), 3.95f - 0.18f * static_cast<float>(row)},
                       {0.18f, 0.18f}, 0.0f, sq);
            }
        }
        return c.sprite("world.start");
    });
}

Sprite rampPlank() {
    return SpriteCanvas::cached("world.plank", [] {
        SpriteCanvas c({-0.5f, -0.6f}, {0.5f, 0.0f}, kPpu);
        c.rect({0.0f, -0.3f}, {1.02f, 0.6f}, 0.0f, kWood);
        c.rect({0.0f, -0.05f}, {1.02f, 0.1f}, 0.0f, kRail);
        c.rect({0.0f, -0.56f}, {1.02f, 0.08f}, 0.0f, kWoodDark);
        // One joint near the right end, so a row of planks shows a single seam per plank.
        c.line({0.45f, -0.1f}, {0.45f, -0.52f}, 0.03f, kWoodDark);
        return c.sprite("world.plank");
    });
}

Sprite rampPost() {
    return SpriteCanvas::cached("world.post", [] {
        SpriteCanvas c({-0.15f, -1.0f}, {0.15f, 0.0f}, kPpu);
        c.rect({0.0f, -0.5f}, {0.3f, 1.0f}, 0.0f, kWoodDark);
        c.rect({-0.05f, -0.5f}, {0.08f, 1.0f}, 0.0f, shade(kWoodDark, 1.2f));
        return c.sprite("world.post");
    });
}

Sprite wallBricks() {
    return SpriteCanvas::cached("world.wall", [] {
        SpriteCanvas c({-1.0f, -1.0f}, {1.0f, 1.0f}, kPpu);
        c.rect({}, {2.0f, 2.0f}, 0.0f, kWallMortar);
        for (int row = 0; row < 4; ++row) {
            float y = 0.75f - 0.5f * static_cast<float>(row);
            float shift = (row % 2) ? 0.5f : 0.0f;
            // Bricks repeat every 1 unit, and odd rows shift by half. Starting at column -1 gives
            // those rows a brick centred on the left edge to match the one centred on the right
            // edge; each canvas keeps half, and the halves join when tiles stand side by side.
            for (int col = -1; col < 3; ++col) {
                float x = -1.0f + shift + static_cast<float>(col);
                c.rect({x + 0.5f, y}, {0.92f, 0.42f}, 0.05f, shade(kWall, row % 2 ? 1.0f : 0.92f));
            }
        }
        return c.sprite("world.wall");
    });
}

} // namespace scenes::art
