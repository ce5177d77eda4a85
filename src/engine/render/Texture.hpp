#pragma once

#include "engine/core/Math.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// An RGBA8 pixel buffer (row 0 at the top) that the renderer uploads to the GPU on first use and again after
/// every change. Procedural painters and text rendering make them; share them through `std::shared_ptr`.
class Texture {
public:
    Texture(int width, int height);
    static std::shared_ptr<Texture> create(int width, int height) {
        return std::make_shared<Texture>(width, height);
    }
    /// A texture that `paint` paints (on a transparent start) the first time its pixels are needed: drawn,
    /// read, changed or asked whether it is blank. Art that a run may never show costs nothing until then.
    /// Without pixels wanted it is blank and `paint` never runs. Paint on one thread only.
    static std::shared_ptr<Texture> paintedOnUse(int width, int height, std::function<void(Texture&)> paint);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Whether textures made from now on keep pixels. A headless run that draws nothing turns it off: its
    /// textures are blank (a size and no pixels), painting them does nothing, and they read as transparent.
    static void setPixelsWanted(bool on);
    static bool pixelsWanted();
    bool blank() const {
        paintIfDue();
        return pixels_.empty();
    }

    /// Four bytes per pixel in R, G, B, A order, rows top to bottom; empty when blank.
    const std::vector<std::uint8_t>& pixels() const {
        paintIfDue();
        return pixels_;
    }
    /// Write access; counts as a change, so the GPU copy is refreshed before the next draw.
    std::vector<std::uint8_t>& editPixels();

    Color pixel(int x, int y) const;
    /// Ignored outside the texture.
    void setPixel(int x, int y, Color c);
    void fill(Color c);

    /// Linear filtering when scaled (the default); off gives hard pixel edges.
    bool smooth = true;
    /// Set on art that is painted once and never read back: a renderer that keeps its GPU copy for good may
    /// free the pixels once they are uploaded.
    bool uploadOnly = false;
    /// Frees the pixels: the texture is blank from then on.
    void releasePixels();

    /// Unique for the process; with `version` it keys the renderer's GPU copy.
    std::uint64_t id() const { return id_; }
    /// Grows on every change.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    void paintIfDue() const {
        if (paint_) paintNow();
    }
    void paintNow() const;

    int width_;
    int height_;
    // Mutable: a texture painted on use paints itself the first time anyone looks at its pixels.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::function<void(Texture&)> paint_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

/// Gives fully transparent pixels next to visible ones the average colour of those neighbours (alpha stays
/// 0), so linear filtering shows no dark fringe at the edges of shapes.
void bleedTransparentPixels(std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace engine
