#pragma once

#include <SDL.h>

namespace engine {

class Engine;
class FarLayers;
class GpuTextures;
class KeptCopies;

/// Draws the world through the main camera: clears to the camera's background colour, then every sprite
/// renderer and particle system of an active object, by sorting order, then far to near (z), then creation.
/// With `far`, the far layers go through its smaller target; with `kept`, sprites drawn alike frame after
/// frame are kept ready scaled and turned.
class WorldDrawer {
public:
    WorldDrawer(SDL_Renderer* renderer, GpuTextures& textures, FarLayers* far = nullptr,
                KeptCopies* kept = nullptr)
        : renderer_(renderer), textures_(textures), far_(far), kept_(kept) {}
    void draw(Engine& engine);

private:
    SDL_Renderer* renderer_;
    GpuTextures& textures_;
    FarLayers* far_;
    KeptCopies* kept_;
};

} // namespace engine
