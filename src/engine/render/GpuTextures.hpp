#pragma once

#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <cstdint>
#include <unordered_map>

namespace engine {

/// The renderer's GPU copies of textures, uploaded on first use and again when a texture changes. Copies
/// unused for a while are dropped (text labels make new textures as their text changes). With
/// `freeUploadOnly` the pixels of upload-only textures are freed after their upload and their copies kept for
/// good: only for the one renderer of a process, since no other could upload them again.
class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer, bool freeUploadOnly = false)
        : renderer_(renderer), freeUploadOnly_(freeUploadOnly) {}
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Null when the upload fails.
    SDL_Texture* get(const Texture& texture);
    /// As `get`; then, with `freeUploadOnly`, frees an upload-only texture's pixels and keeps its copy.
    SDL_Texture* getFreeing(Texture& texture);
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
        /// Its texture's pixels are gone: never dropped.
        bool kept = false;
    };

    SDL_Renderer* renderer_;
    bool freeUploadOnly_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    long frame_ = 0;
};

} // namespace engine
