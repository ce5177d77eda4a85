/*
 * Keeps a texture's pixels in CPU memory and counts changes to them, so a renderer can tell by id
 * and version when its own copy is stale. Painting can wait: the painter is stored, and the first
 * call that needs pixels runs it through `paintIfDue` before touching the buffer. A process-wide
 * flag, read when a texture is made, decides whether it gets a buffer at all.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

std::uint64_t nextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::atomic<bool>& pixelsWantedFlag() {
    static std::atomic<bool> wanted{true};
    return wanted;
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(pixelsWanted() ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4 : 0,
              0),
      id_(nextTextureId()) {}

std::shared_ptr<Texture> Texture::paintedOnUse(int width, int height, std::function<void(Texture&)> paint) {
    if (!pixelsWanted()) return create(width, height);
    // The size 0 x 0 is raised to 1 x 1, so only four bytes are allocated here; the full buffer
    // waits for `paintNow`.
    auto t = std::make_shared<Texture>(0, 0);
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    t->pixels_.clear();
    t->paint_ = std::move(paint);
    return t;
}

void Texture::paintNow() const {
    // Taken first, so that painting, which reads and writes these pixels, finds nothing left to do.
    const std::function<void(Texture&)> paint = std::move(paint_);
    // A moved-from std::function may still hold a target, so it is emptied explicitly.
    paint_ = nullptr;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    paint(const_cast<Texture&>(*this));
}

void Texture::setPixelsWanted(bool on) {
    pixelsWantedFlag() = on;
}

bool Texture::pixelsWanted() {
    return pixelsWantedFlag();
}

std::vector<std::uint8_t>& Texture::editPixels() {
    paintIfDue();
    // Counted once, as the reference is handed out: writes through a reference kept for later need
    // their own `touch`.
    touch();
    return pixels_;
}

void Texture::releasePixels() {
    paint_ = nullptr;
    // Swapping gives the memory back, where `clear` would keep the capacity. The version stays as
    // it was.
    std::vector<std::uint8_t>().swap(pixels_);
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || blank()) return Color::clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::rgb(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || blank()) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    touch();
}

void Texture::fill(Color c) {
    // A pending painter must run first, or it would later wipe this fill.
    paintIfDue();
    const std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + i);
    touch();
}

void bleedTransparentPixels(std::vector<std::uint8_t>& rgba, int width, int height) {
    if (rgba.empty()) return; // a blank texture
    // Neighbours are read from a copy, so colours filled in here don't spread further than one
    // pixel.
    const std::vector<std::uint8_t> src = rgba;
    auto at = [width](int x, int y) { return (static_cast<std::size_t>(y) * width + x) * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t i = at(x, y);
            if (src[i + 3] != 0) continue;
            int sum[3] = {0, 0, 0};
            int n = 0;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    std::size_t j = at(nx, ny);
                    if (src[j + 3] == 0) continue;
                    for (int k = 0; k < 3; ++k) sum[k] += src[j + k];
                    ++n;
                }
            }
            if (n == 0) continue;
            // The average rounds down: 200 and 101 give 150.
            for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<std::uint8_t>(sum[k] / n);
        }
    }
}

} // namespace engine
