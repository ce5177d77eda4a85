#include "engine/render/KeptCopies.hpp"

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

KeptCopies::~KeptCopies() {
    for (auto& [key, e] : entries_) drop(e);
}

void KeptCopies::copy(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src,
                      const SDL_FRect& dst) {
    draw(version, {texture, src, dst, false, 0.0, {0.0f, 0.0f}, SDL_FLIP_NONE});
}

void KeptCopies::copyEx(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src,
                        const SDL_FRect& dst, double angle, SDL_FPoint center, SDL_RendererFlip flip) {
    draw(version, {texture, src, dst, true, angle, center, flip});
}

void KeptCopies::drawStraight(const Copy& c) const {
    if (c.turned) {
        SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, &c.center, c.flip);
    } else {
        SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
    }
}

void KeptCopies::draw(std::uint64_t version, const Copy& c) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(c.texture, &mode);
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(c.texture, &scaleMode);
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &texW, &texH);
    const int w = static_cast<int>(c.dst.w);
    const int h = static_cast<int>(c.dst.h);
    const SDL_Rect& src = c.src;
    const bool resized = w != src.w || h != src.h;
    // Only the copies SDL makes through a scratch picture of the quad's size, blended afterwards, are kept:
    // blended ones scaled smoothly with no clip to cut them (an unscaled copy blends straight away), and
    // turns of a cut or scaled part (a whole texture at its own size is turned from the texture's own format,
    // which SDL blends by other code).
    const bool straight =
        c.turned ? !resized && src.x == 0 && src.y == 0 && src.w == texW && src.h == texH
                 : !resized || scaleMode == SDL_ScaleModeNearest || SDL_RenderIsClipEnabled(renderer_);
    if (mode != SDL_BLENDMODE_BLEND || straight || w <= 0 || h <= 0) {
        drawStraight(c);
        return;
    }
    const Key key{c.texture,
                  version,
                  src.x,
                  src.y,
                  src.w,
                  src.h,
                  w,
                  h,
                  c.turned,
                  c.angle,
                  c.center.x,
                  c.center.y,
                  static_cast<int>(c.flip)};
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& e = it->second;
    const bool again = !fresh && e.lastUsed >= frame_ - 1;
    e.lastUsed = frame_;
    if (!e.kept && !(again && keep(e, c))) {
        drawStraight(c);
        return;
    }
    if (e.box.w == 0) return; // nothing of it shows
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(c.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(c.texture, &a);
    SDL_SetTextureColorMod(e.kept, r, g, b);
    SDL_SetTextureAlphaMod(e.kept, a);
    // SDL places a copy at the quad's corner cut to whole pixels, towards zero.
    const SDL_Rect to{static_cast<int>(c.dst.x) - e.origin.x + e.box.x,
                      static_cast<int>(c.dst.y) - e.origin.y + e.box.y, e.box.w, e.box.h};
    SDL_RenderCopy(renderer_, e.kept, &e.box, &to);
}

bool KeptCopies::keep(Entry& e, const Copy& c) {
    const float w = std::trunc(c.dst.w);
    const float h = std::trunc(c.dst.h);
    int ox = 0;
    int oy = 0;
    int tw = static_cast<int>(w);
    int th = static_cast<int>(h);
    // A scaled copy is blended from a scratch picture in its texture's own format, a turned one from one in
    // ARGB: the kept texture takes the same, so the same code blends it.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (c.turned) {
        // However it turns, the quad stays within the circle round its pivot through its farthest corner.
        const SDL_FPoint p = c.center;
        const float reach = std::ceil(std::max({std::hypot(p.x, p.y), std::hypot(w - p.x, p.y),
                                                std::hypot(p.x, h - p.y), std::hypot(w - p.x, h - p.y)})) +
                            2.0f;
        ox = static_cast<int>(std::ceil(reach - p.x));
        oy = static_cast<int>(std::ceil(reach - p.y));
        tw = static_cast<int>(std::ceil(static_cast<float>(ox) + p.x + reach)) + 1;
        th = static_cast<int>(std::ceil(static_cast<float>(oy) + p.y + reach)) + 1;
    } else {
        SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr);
    }
    if (pixels_ + static_cast<long>(tw) * th > kMaxPixels) return false;
    SDL_Texture* kept = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!kept) return false;

    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(c.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(c.texture, &a);
    std::vector<Uint32> pixels(static_cast<std::size_t>(tw) * th);
    bool ok = SDL_SetRenderTarget(renderer_, kept) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Without blending or tint the target takes SDL's scratch pixels themselves; the copy at their own
        // size then blends and tints them as SDL would have.
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        const SDL_FRect at{static_cast<float>(ox), static_cast<float>(oy), c.dst.w, c.dst.h};
        drawStraight({c.texture, c.src, at, c.turned, c.angle, c.center, c.flip});
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), tw * 4) == 0;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c.texture, r, g, b);
        SDL_SetTextureAlphaMod(c.texture, a);
    }
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    if (!ok) {
        SDL_DestroyTexture(kept);
        return false;
    }
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    e.kept = kept;
    e.box = seenBox(pixels, tw, th);
    e.origin = {ox, oy};
    pixels_ += static_cast<long>(tw) * th;
    return true;
}

void KeptCopies::drop(Entry& e) {
    if (!e.kept) return;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(e.kept, nullptr, nullptr, &w, &h);
    pixels_ -= static_cast<long>(w) * h;
    SDL_DestroyTexture(e.kept);
    e.kept = nullptr;
}

void KeptCopies::endFrame() {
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

std::size_t KeptCopies::kept() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& kv) { return kv.second.kept != nullptr; }));
}

} // namespace engine
