/*
 * Checks when `GpuTextures` gives up a texture's own pixels after uploading it, and how long it
 * keeps the GPU copy. With freeing allowed, an upload-only texture loses its pixels and its copy
 * must outlive the idle limit, since it could not be uploaded again. Without it, pixels stay and
 * idle copies are dropped.
 */
#include "engine/render/GpuTextures.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

/// A software renderer on a small surface, enough to hold GPU copies.
struct Renderer : ::testing::Test {
    // Declared before `renderer`, whose initialiser uses it. If either creation fails `renderer`
    // is null, which the tests check first.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;

    // The renderer draws into the surface, so it goes first. The test's own `GpuTextures` is a
    // local and is already gone by now.
    ~Renderer() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    static std::shared_ptr<engine::Texture> painted(bool uploadOnly) {
        auto t = engine::Texture::create(4, 4);
        t->fill(engine::Color::rgb(200, 30, 30));
        t->uploadOnly = uploadOnly;
        return t;
    }
};

TEST_F(Renderer, AFreeingRendererDropsUploadOnlyPixelsAndKeepsTheirCopyForGood) {
    ASSERT_NE(renderer, nullptr);
    engine::GpuTextures textures(renderer, true);
    auto art = painted(true);
    auto label = painted(false);
    SDL_Texture* copy = textures.getFreeing(*art);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(textures.getFreeing(*label), nullptr);
    EXPECT_TRUE(art->blank()) << "upload-only pixels are freed";
    EXPECT_FALSE(label->blank()) << "other textures keep theirs: they may change and be uploaded again";
    // Runs `kKeepFrames` + 2 times, enough to pass the idle limit with neither texture used.
    for (long i = 0; i <= engine::GpuTextures::kKeepFrames + 1; ++i) textures.endFrame();
    EXPECT_EQ(textures.size(), 1u) << "the unused label's copy is dropped, the freed art's is not";
    // The same pointer means the old copy was found, not a new one made from the emptied texture.
    EXPECT_EQ(textures.getFreeing(*art), copy);
}

TEST_F(Renderer, ARendererThatMayNotFreeLeavesEveryTextureWhole) {
    ASSERT_NE(renderer, nullptr);
    engine::GpuTextures textures(renderer);
    auto art = painted(true);
    ASSERT_NE(textures.getFreeing(*art), nullptr);
    EXPECT_FALSE(art->blank()) << "a second renderer in the process may need the pixels";
    for (long i = 0; i <= engine::GpuTextures::kKeepFrames + 1; ++i) textures.endFrame();
    EXPECT_EQ(textures.size(), 0u);
    // A blank texture uploads as a see-through copy rather than reading pixels it has not got.
    art->releasePixels();
    EXPECT_NE(textures.get(*art), nullptr);
}

} // namespace
