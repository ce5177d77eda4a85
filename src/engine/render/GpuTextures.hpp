#pragma once

#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <cstdint>
#include <unordered_map>

namespace engine {

/// The renderer's GPU copies of textures, uploaded on first use and again when a texture changes. Copies
/// unused for a while are dropped (text labels make new textures as their text changes).
class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Null when the upload fails.
    SDL_Texture* get(const Texture& texture);
    /// Drops copies not used in the last `kKeepFrames` frames.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

    static constexpr long kKeepFrames = 120;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    long frame_ = 0;
};

} // namespace engine
