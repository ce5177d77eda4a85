#include "engine/render/ClippedCopy.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

/// The quad's corners on screen (top-left, top-right, bottom-right, bottom-left before turning).
std::array<SDL_FPoint, 4> corners(const SDL_FRect& dst, double angle, SDL_FPoint center) {
    const double c = std::cos(angle * kDegToRad);
    const double s = std::sin(angle * kDegToRad);
    const double px = dst.x + center.x;
    const double py = dst.y + center.y;
    std::array<SDL_FPoint, 4> out{SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                                  SDL_FPoint{dst.x + dst.w, dst.y + dst.h}, SDL_FPoint{dst.x, dst.y + dst.h}};
    for (SDL_FPoint& p : out) {
        // Screen y points down, so a positive angle turns clockwise, as SDL does.
        const double dx = p.x - px;
        const double dy = p.y - py;
        p = {static_cast<float>(px + dx * c - dy * s), static_cast<float>(py + dx * s + dy * c)};
    }
    return out;
}

/// Cuts a convex polygon to the half plane where `inside` holds, `cross` giving where an edge leaves it.
template <class In, class Cross>
std::vector<SDL_FPoint> cut(const std::vector<SDL_FPoint>& poly, In inside, Cross cross) {
    std::vector<SDL_FPoint> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const SDL_FPoint a = poly[i];
        const SDL_FPoint b = poly[(i + 1) % poly.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    return out;
}

/// A turned quad larger than the view: the part of it inside the view (just outside, so its edges stay
/// unseen), as a fan of textured triangles. The software renderer rasterises triangles only where they land,
/// but its fixed-point maths overflows on corners millions of pixels away, hence the cut.
void drawTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                double angle, SDL_FPoint center, SDL_RendererFlip flip, const std::array<SDL_FPoint, 4>& at,
                float viewW, float viewH) {
    std::vector<SDL_FPoint> poly(at.begin(), at.end());
    const float lo[2] = {-1.0f, -1.0f};
    const float hi[2] = {viewW + 1.0f, viewH + 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        auto coord = [axis](SDL_FPoint p) { return axis == 0 ? p.x : p.y; };
        auto crossAt = [&](float limit) {
            return [&, limit](SDL_FPoint a, SDL_FPoint b) {
                const float t = (limit - coord(a)) / (coord(b) - coord(a));
                return SDL_FPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            };
        };
        poly = cut(
            poly, [&](SDL_FPoint p) { return coord(p) >= lo[axis]; }, crossAt(lo[axis]));
        poly = cut(
            poly, [&](SDL_FPoint p) { return coord(p) <= hi[axis]; }, crossAt(hi[axis]));
    }
    if (poly.size() < 3) return;

    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    if (texW <= 0 || texH <= 0) return;
    float u0 = static_cast<float>(src.x) / static_cast<float>(texW);
    float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(texW);
    float v0 = static_cast<float>(src.y) / static_cast<float>(texH);
    float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(texH);
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    SDL_Color tint{255, 255, 255, 255};
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    // Each corner's place in the unturned quad gives its texture coordinates.
    const double c = std::cos(-angle * kDegToRad);
    const double s = std::sin(-angle * kDegToRad);
    const double px = dst.x + center.x;
    const double py = dst.y + center.y;
    std::vector<SDL_Vertex> vertices;
    for (SDL_FPoint p : poly) {
        const double dx = p.x - px;
        const double dy = p.y - py;
        const auto fx = static_cast<float>((px + dx * c - dy * s - dst.x) / dst.w);
        const auto fy = static_cast<float>((py + dx * s + dy * c - dst.y) / dst.h);
        vertices.push_back({p, tint, {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

/// A run of whole texels along one axis and the part of the screen it covers.
struct Span {
    int texelFrom;
    int texelTo;
    float from;
    float to;
};

/// The texels along one axis of a quad at `at`, `length` long over `texels` texels, that show in the view
/// from 0 to `view`: the partly shown texel at each end on its own (one texel stretched over any length
/// looks the same) and the whole ones between, each covering only pixels in view. Texels count in screen
/// order; a mirrored quad maps them back.
std::vector<Span> visibleSpans(float at, float length, int texels, float view) {
    const float perTexel = length / static_cast<float>(texels);
    const float from = std::max(std::round(at), 0.0f);
    const float to = std::min(std::round(at + length), view);
    const int first = std::clamp(static_cast<int>(std::floor((from - at) / perTexel)), 0, texels - 1);
    const int last = std::clamp(static_cast<int>(std::ceil((to - at) / perTexel)) - 1, first, texels - 1);
    // Whole pixels, so that neighbouring pieces meet without a gap.
    auto edge = [&](int texel) { return std::round(at + static_cast<float>(texel) * perTexel); };
    std::vector<Span> spans{{first, first + 1, from, std::min(edge(first + 1), to)}};
    if (last > first + 1) spans.push_back({first + 1, last, edge(first + 1), edge(last)});
    if (last > first) spans.push_back({last, last + 1, std::max(edge(last), from), to});
    return spans;
}

/// An upright quad larger than the view, cut to the view in pieces that each lie inside it.
void copyCut(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
             SDL_RendererFlip flip, float viewW, float viewH) {
    const bool flipX = flip & SDL_FLIP_HORIZONTAL;
    const bool flipY = flip & SDL_FLIP_VERTICAL;
    for (const Span& sx : visibleSpans(dst.x, dst.w, src.w, viewW)) {
        for (const Span& sy : visibleSpans(dst.y, dst.h, src.h, viewH)) {
            SDL_Rect part{src.x + (flipX ? src.w - sx.texelTo : sx.texelFrom),
                          src.y + (flipY ? src.h - sy.texelTo : sy.texelFrom), sx.texelTo - sx.texelFrom,
                          sy.texelTo - sy.texelFrom};
            SDL_FRect to{sx.from, sy.from, sx.to - sx.from, sy.to - sy.from};
            if (to.w <= 0.0f || to.h <= 0.0f) continue;
            if (flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, texture, &part, &to);
            } else {
                SDL_RenderCopyExF(renderer, texture, &part, &to, 0.0, nullptr, flip);
            }
        }
    }
}

} // namespace

void copyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                 double angle, SDL_FPoint center, SDL_RendererFlip flip, float viewW, float viewH) {
    if (dst.w <= 0.0f || dst.h <= 0.0f || src.w <= 0 || src.h <= 0) return;
    const bool upright = std::fmod(std::fabs(angle), 360.0) < 1e-3;
    const std::array<SDL_FPoint, 4> at = corners(dst, upright ? 0.0 : angle, center);
    float left = at[0].x, right = at[0].x, top = at[0].y, bottom = at[0].y;
    for (const SDL_FPoint& p : at) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (right <= 0.0f || bottom <= 0.0f || left >= viewW || top >= viewH) return;
    const bool inside = left >= 0.0f && top >= 0.0f && right <= viewW && bottom <= viewH;
    const bool huge = right - left > viewW || bottom - top > viewH;
    if (!inside && huge) {
        // The software renderer draws an upright textured pair of triangles as a plain copy again, so
        // upright quads are cut by hand; turned ones go as triangles, which it fills pixel by pixel.
        if (upright) {
            copyCut(renderer, texture, src, dst, flip, viewW, viewH);
        } else {
            drawTurned(renderer, texture, src, dst, angle, center, flip, at, viewW, viewH);
        }
    } else if (upright && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, &center, flip);
    }
}

} // namespace engine
