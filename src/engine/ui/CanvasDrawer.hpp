#pragma once

#include "engine/ui/UiPainter.hpp"

#include <SDL.h>
#include <optional>

namespace engine {

class Engine;
class GpuTextures;
class KeptCopies;

/// Draws every canvas over the world, in canvas order, each graphic clipped by the scroll views around it.
/// With `kept`, scaled pictures drawn alike frame after frame are kept ready scaled.
class CanvasDrawer : public UiPainter {
public:
    CanvasDrawer(SDL_Renderer* renderer, GpuTextures& textures, KeptCopies* kept = nullptr)
        : renderer_(renderer), textures_(textures), kept_(kept) {}
    void draw(Engine& engine);

    float pixelScale() const override { return scale_; }
    void fillRect(const Rect& rect, Color color) override;
    void drawTexture(const Texture& texture, PixelRect source, const Rect& rect, Color color) override;

private:
    SDL_FRect toPixels(const Rect& r) const;
    void applyClip(const std::optional<Rect>& clip);

    SDL_Renderer* renderer_;
    GpuTextures& textures_;
    KeptCopies* kept_;
    float scale_ = 1.0f;
    float screenHeight_ = 0.0f;
};

} // namespace engine
