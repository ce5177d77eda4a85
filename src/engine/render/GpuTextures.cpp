/*
 * Caches one SDL texture per texture id and uploads again when the version differs. Each lookup
 * stamps its entry with the current frame, and endFrame advances that counter and drops stale
 * entries. The destructor destroys what is left, so this object has to go before its SDL renderer,
 * which frees its own textures.
 */
#include "engine/render/GpuTextures.hpp"

namespace engine {

GpuTextures::~GpuTextures() {
    for (auto& [id, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* GpuTextures::get(const Texture& texture) {
    Entry& e = entries_[texture.id()];
    e.lastUsed = frame_;
    if (e.texture && e.version == texture.version()) return e.texture;
    // An SDL texture cannot be resized, so a new size needs a new one.
    if (e.texture && (e.width != texture.width() || e.height != texture.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!e.texture) {
            // Without this an entry with a null texture would stay in the map; the next call
            // starts afresh.
            entries_.erase(texture.id());
            return nullptr;
        }
        e.width = texture.width();
        e.height = texture.height();
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(e.texture, texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (texture.blank()) {
        // Nothing to upload: a texture that draws nothing stays see-through.
    } else if (texture.smooth) {
        // Filtering blends in the colour of see-through neighbours; give them the shape's colour.
        std::vector<std::uint8_t> bled = texture.pixels();
        bleedTransparentPixels(bled, texture.width(), texture.height());
        SDL_UpdateTexture(e.texture, nullptr, bled.data(), texture.width() * 4);
    } else {
        SDL_UpdateTexture(e.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    }
    e.version = texture.version();
    return e.texture;
}

SDL_Texture* GpuTextures::getFreeing(Texture& texture) {
    SDL_Texture* t = get(texture);
    if (t && freeUploadOnly_ && texture.uploadOnly && !texture.blank()) {
        texture.releasePixels();
        entries_[texture.id()].kept = true;
    }
    return t;
}

void GpuTextures::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& kv) {
        // A copy last used in frame 10 survives while the counter is at most 130 and goes at 131.
        if (kv.second.kept || frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

} // namespace engine
