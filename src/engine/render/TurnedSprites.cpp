#include "engine/render/TurnedSprites.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// The box of the pixels with any alpha in an ARGB image; empty when there are none.
SDL_Rect seenBox(const std::vector<Uint32>& pixels, int w, int h) {
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((pixels[static_cast<std::size_t>(y) * w + x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

TurnedSprites::~TurnedSprites() {
    for (auto& [key, e] : entries_) drop(e);
}

void TurnedSprites::draw(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src,
                         const SDL_FRect& dst, double angle, SDL_FPoint center, SDL_RendererFlip flip) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &mode);
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    const int w = static_cast<int>(dst.w);
    const int h = static_cast<int>(dst.h);
    // A whole texture at its own size is turned from the texture's own format, which SDL blends by other
    // code than the copies it scales: only scaled or cut ones are kept, so the kept pixels blend alike.
    const bool scaled =
        src.x != 0 || src.y != 0 || src.w != texW || src.h != texH || w != src.w || h != src.h;
    if (mode != SDL_BLENDMODE_BLEND || !scaled || w <= 0 || h <= 0) {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &center, flip);
        return;
    }
    const Key key{texture, version, src.x, src.y,    src.w,    src.h,
                  w,       h,       angle, center.x, center.y, static_cast<int>(flip)};
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& e = it->second;
    const bool again = !fresh && e.lastUsed >= frame_ - 1;
    e.lastUsed = frame_;
    if (!e.turned && !(again && keep(e, texture, src, dst, angle, center, flip))) {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &center, flip);
        return;
    }
    if (e.box.w == 0) return; // the turn shows nothing
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(e.turned, r, g, b);
    SDL_SetTextureAlphaMod(e.turned, a);
    // SDL places a turn at the quad's corner cut to whole pixels, towards zero.
    const SDL_Rect to{static_cast<int>(dst.x) - e.origin.x + e.box.x,
                      static_cast<int>(dst.y) - e.origin.y + e.box.y, e.box.w, e.box.h};
    SDL_RenderCopy(renderer_, e.turned, &e.box, &to);
}

bool TurnedSprites::keep(Entry& e, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                         double angle, SDL_FPoint center, SDL_RendererFlip flip) {
    const float w = std::trunc(dst.w);
    const float h = std::trunc(dst.h);
    // However it turns, the quad stays within the circle round its pivot through its farthest corner.
    const float reach =
        std::ceil(std::max({std::hypot(center.x, center.y), std::hypot(w - center.x, center.y),
                            std::hypot(center.x, h - center.y), std::hypot(w - center.x, h - center.y)})) +
        2.0f;
    const int ox = static_cast<int>(std::ceil(reach - center.x));
    const int oy = static_cast<int>(std::ceil(reach - center.y));
    const int tw = static_cast<int>(std::ceil(static_cast<float>(ox) + center.x + reach)) + 1;
    const int th = static_cast<int>(std::ceil(static_cast<float>(oy) + center.y + reach)) + 1;
    if (pixels_ + static_cast<long>(tw) * th > kMaxPixels) return false;
    SDL_Texture* turned =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!turned) return false;

    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    std::vector<Uint32> pixels(static_cast<std::size_t>(tw) * th);
    bool ok = SDL_SetRenderTarget(renderer_, turned) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Without blending or tint the target takes the turn's own pixels; the upright copy then blends and
        // tints them as the turn itself would have been.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_FRect at{static_cast<float>(ox), static_cast<float>(oy), dst.w, dst.h};
        ok = SDL_RenderCopyExF(renderer_, texture, &src, &at, angle, &center, flip) == 0 &&
             SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), tw * 4) == 0;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    if (!ok) {
        SDL_DestroyTexture(turned);
        return false;
    }
    SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
    e.turned = turned;
    e.box = seenBox(pixels, tw, th);
    e.origin = {ox, oy};
    pixels_ += static_cast<long>(tw) * th;
    return true;
}

void TurnedSprites::drop(Entry& e) {
    if (!e.turned) return;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(e.turned, nullptr, nullptr, &w, &h);
    pixels_ -= static_cast<long>(w) * h;
    SDL_DestroyTexture(e.turned);
    e.turned = nullptr;
}

void TurnedSprites::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed >= frame_) {
            ++it;
            continue;
        }
        drop(it->second);
        it = entries_.erase(it);
    }
    ++frame_;
}

std::size_t TurnedSprites::kept() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& kv) { return kv.second.turned != nullptr; }));
}

} // namespace engine
