/*
 * Keeps one render target at a fraction of the window's size and reuses it until that size
 * changes.
 */
#include "engine/render/FarLayers.hpp"

#include <algorithm>

namespace engine {

FarLayers::~FarLayers() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* FarLayers::target(SDL_Renderer* renderer, int w, int h) {
    if (failed_) return nullptr;
    // Rounds up: 1001 pixels at divisor 2 give 501.
    const int tw = std::max(1, (w + divisor_ - 1) / divisor_);
    const int th = std::max(1, (h + divisor_ - 1) / divisor_);
    if (texture_ && tw == w_ && th == h_) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!texture_) {
        // Remembered for good, so later calls return null without trying again.
        failed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    w_ = tw;
    h_ = th;
    return texture_;
}

} // namespace engine
