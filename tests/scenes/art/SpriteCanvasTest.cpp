/*
 * Checks that a sprite whose painting is put off until it is shown looks exactly like one painted
 * at once. Both boards go through the same paintBoard, are each drawn in a fresh engine by
 * firstFrameShowing, and are then compared as raw RGBA bytes.
 */
#include "scenes/art/SpriteCanvas.hpp"

#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vec2;
using scenes::SpriteCanvas;

constexpr Vec2 kBoard{600.0f, 300.0f};

void paintBoard(SpriteCanvas& c) {
    c.rect(kBoard * 0.5f, kBoard, 30.0f, Color::rgb(255, 255, 255, 210));
    // Smaller by 8 in both directions about the same centre, so 4 units of the first rectangle
    // stay visible on every side.
    c.rect(kBoard * 0.5f, {kBoard.x - 8.0f, kBoard.y - 8.0f}, 26.0f, Color::rgb(40, 60, 120));
}

/// The RGBA bytes of the first frame that shows `board` in the middle of a 320x180 screen.
std::vector<Uint8> firstFrameShowing(const engine::Sprite& board) {
    engine::Engine engine;
    auto display = engine::Display::create({engine::DisplayOptions::Kind::None, 320, 180});
    display->attach(engine);
    auto& cam = engine.createObject("camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>().backgroundColor = Color::rgb(0, 0, 0);
    auto& canvas = engine.createObject("canvas");
    canvas.addComponent<engine::Canvas>();
    auto& shown = engine.createObject("board", &canvas);
    shown.addComponent<engine::RectTransform>().setSizeDelta(kBoard);
    shown.addComponent<engine::Image>().sprite = board;
    std::string error;
    // No frame is run before this, so the picture is the first one to show the board. An extra
    // frame would hide a sprite that is painted one frame late.
    const std::optional<std::string> png = display->screenshotPng(engine, error);
    EXPECT_TRUE(png) << error;
    if (!png) return {};
    // The stream reads straight from png's memory, so png must outlive the load. The final 1 makes
    // SDL_image close the stream.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Uint8> bytes;
    for (int y = 0; y < s->h; ++y) {
        // Rows are copied one at a time because the pitch may be wider than the pixels, and
        // padding bytes must not enter the comparison.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        bytes.insert(bytes.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return bytes;
}

// A board painted when first shown is on the first frame that shows it, the same to the byte as one painted
// when it was asked for.
TEST(SpriteCanvas, ASpritePaintedOnShowIsOnItsFirstFrameAsOnePaintedAtOnce) {
    const engine::Sprite now = SpriteCanvas::cached("test.boardNow", [] {
        SpriteCanvas c({0.0f, 0.0f}, kBoard, 2.0f);
        paintBoard(c);
        return c.sprite("test.boardNow");
    });
    // The cache name differs from the first one, so this sprite cannot be answered with the board
    // already painted.
    const engine::Sprite later =
        SpriteCanvas::cachedOnShow("test.boardLater", {0.0f, 0.0f}, kBoard, 2.0f, paintBoard);
    // Size and pivot must be right before the board has been shown, since layout may ask for them
    // earlier.
    EXPECT_EQ(later.texture()->width(), now.texture()->width());
    EXPECT_EQ(later.pivot().x, now.pivot().x);
    EXPECT_EQ(later.pivot().y, now.pivot().y);
    const std::vector<Uint8> painted = firstFrameShowing(now);
    const std::vector<Uint8> onShow = firstFrameShowing(later);
    ASSERT_EQ(painted.size(), 320u * 180u * 4u);
    // Row 90, column 160, four bytes a pixel: (28800 + 160) * 4 = 115840. Two bytes on is the blue
    // channel, 120 in the inner colour.
    const std::size_t middle = (90u * 320u + 160u) * 4u;
    EXPECT_EQ(painted[middle + 2], 120) << "the board's face is in the middle of the screen";
    EXPECT_TRUE(onShow == painted);
}

} // namespace
