/*
 * Runs generated PNG and JPEG pictures through the image decoder and its header-only size reader.
 * A result carries either a texture or an error text, and the second argument of decodeImage caps
 * the number of pixels. The last test turns off a process-wide texture switch and must turn it
 * back on for the tests that follow.
 */
#include "platform/Images.hpp"

#include "engine/render/Texture.hpp"
#include "support/TestPictures.hpp"

#include <gtest/gtest.h>

namespace {

using platform::decodeImage;
using testsupport::encodedPicture;

TEST(Images, DecodesPngAndJpegIntoTexturesOfTheirSize) {
    for (bool jpeg : {false, true}) {
        const platform::WebImage img = decodeImage(encodedPicture(40, 24, jpeg), 10000);
        ASSERT_TRUE(img.error.empty()) << img.error;
        ASSERT_TRUE(img.texture);
        EXPECT_EQ(img.texture->width(), 40);
        EXPECT_EQ(img.texture->height(), 24);
        // The limits of 0.9 and 0.1 leave room for the small colour errors of JPEG. The corner is
        // checked for PNG alone, because lossy compression may mix neighbouring colours into it.
        const engine::Color far = img.texture->pixel(30, 20);
        EXPECT_GT(far.r, 0.9f) << "jpeg " << jpeg;
        EXPECT_LT(far.b, 0.1f);
        if (!jpeg) {
            const engine::Color corner = img.texture->pixel(0, 0);
            EXPECT_GT(corner.b, 0.9f);
            EXPECT_LT(corner.r, 0.1f);
        }
    }
}

TEST(Images, ReadsTheSizeFromTheHeaderAlone) {
    const std::string png = encodedPicture(33, 7);
    // The first 24 bytes of a PNG are the 8-byte signature, the chunk length and type, then width
    // and height at 4 bytes each, so this cut ends right after the height.
    const auto fromPng = platform::imageSize(png.substr(0, 24));
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->width, 33);
    EXPECT_EQ(fromPng->height, 7);
    const auto fromJpeg = platform::imageSize(encodedPicture(19, 5, true));
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->width, 19);
    EXPECT_EQ(fromJpeg->height, 5);
}

TEST(Images, DamagedForeignOrOversizedPicturesAreErrors) {
    const std::string png = encodedPicture(64, 64);
    // Width is at bytes 16 to 19 and height at 20 to 23, high byte first: 0x000186a0 is 65536 +
    // 34304 + 160 = 100000.
    std::string huge = png;
    // Claims 100000×100000 in the header: refused before anything is decoded.
    huge[16] = 0, huge[17] = 1, huge[18] = '\x86', huge[19] = '\xa0';
    huge[20] = 0, huge[21] = 1, huge[22] = '\x86', huge[23] = '\xa0';
    const struct {
        const char* what;
        std::string bytes;
        int cap;
    } cases[] = {
        {"text", "<html>not found</html>", 1 << 20},
        {"empty", "", 1 << 20},
        {"cut short", png.substr(0, png.size() / 2), 1 << 20},
        {"garbled", png.substr(0, 40) + std::string(200, 'x'), 1 << 20},
        {"over the cap", png, 64 * 64 - 1},
        {"huge header", huge, 1 << 20},
        {"jpeg cut to its header", encodedPicture(8, 8, true).substr(0, 30), 1 << 20},
    };
    for (const auto& c : cases) {
        const platform::WebImage img = decodeImage(c.bytes, c.cap);
        EXPECT_FALSE(img.error.empty()) << c.what;
        EXPECT_FALSE(img.texture) << c.what;
    }
    // The 64×64 picture has 4096 pixels: a cap of 4095 refuses it above, and 4096 lets it through
    // here.
    EXPECT_TRUE(decodeImage(png, 64 * 64).error.empty()) << "exactly at the cap is fine";
}

TEST(Images, ARunThatDrawsNothingGetsBlankTexturesOfThePicturesSize) {
    engine::Texture::setPixelsWanted(false);
    const platform::WebImage img = decodeImage(encodedPicture(40, 24), 10000);
    // Restored before the first assertion, because a failing ASSERT_TRUE returns at once and would
    // leave the switch off for later tests.
    engine::Texture::setPixelsWanted(true);
    EXPECT_TRUE(img.error.empty()) << img.error;
    ASSERT_TRUE(img.texture);
    EXPECT_TRUE(img.texture->blank());
    EXPECT_EQ(img.texture->width(), 40);
    EXPECT_EQ(img.texture->height(), 24);
}

} // namespace
