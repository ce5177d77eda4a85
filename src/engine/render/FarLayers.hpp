#pragma once

#include <SDL.h>

namespace engine {

/// The world's far layers (sky, ranges, clouds) drawn into a texture at a fraction of the window's size,
/// then stretched over the window in one opaque copy. On a renderer that fills pixels on the CPU this takes
/// most of the frame's fill away: those layers cover the window two to three times over.
class FarLayers {
public:
    /// Sprites at or below this sorting order are far.
    explicit FarLayers(int farthestNearOrder, int divisor = 2)
        : order_(farthestNearOrder), divisor_(divisor) {}
    ~FarLayers();
    FarLayers(const FarLayers&) = delete;
    FarLayers& operator=(const FarLayers&) = delete;

    bool isFar(int sortingOrder) const { return sortingOrder <= order_; }
    int divisor() const { return divisor_; }
    /// The target for a window of w x h, made or remade at its size; null when the renderer has no targets
    /// (the far layers are then drawn at full size).
    SDL_Texture* target(SDL_Renderer* renderer, int w, int h);
    /// Whether this frame goes through the target, given the fill it would save and the window's area. It
    /// switches only once the saving is clearly past the window's area either way, so layers hovering at
    /// the edge do not flip between a soft and a sharp look from frame to frame.
    bool worthTarget(double savedPixels, double windowPixels) {
        viaTarget_ = savedPixels > windowPixels * (viaTarget_ ? 0.8 : 1.2);
        return viaTarget_;
    }

private:
    int order_;
    int divisor_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0;
    int h_ = 0;
    bool failed_ = false;
    bool viaTarget_ = false;
};

} // namespace engine
