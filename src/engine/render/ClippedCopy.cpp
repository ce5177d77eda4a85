#include "engine/render/ClippedCopy.hpp"

#include "engine/render/KeptCopies.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

/// Where the points of a turned quad land on screen and back: (0, 0) is the quad's top-left corner before
/// turning, (1, 1) its bottom-right.
struct Turned {
    SDL_FRect dst;
    double px, py, c, s;

    Turned(const SDL_FRect& d, double angle, SDL_FPoint center)
        : dst(d), px(d.x + center.x), py(d.y + center.y), c(std::cos(angle * kDegToRad)),
          s(std::sin(angle * kDegToRad)) {}
    SDL_FPoint toScreen(double fx, double fy) const {
        const double dx = dst.x + fx * dst.w - px;
        const double dy = dst.y + fy * dst.h - py;
        return {static_cast<float>(px + dx * c - dy * s), static_cast<float>(py + dx * s + dy * c)};
    }
    std::pair<double, double> toQuad(double x, double y) const {
        const double dx = x - px;
        const double dy = y - py;
        return {(px + dx * c + dy * s - dst.x) / dst.w, (py - dx * s + dy * c - dst.y) / dst.h};
    }
};

/// Cuts a convex polygon to the view, reaching just past it so the cut edges stay unseen.
std::vector<SDL_FPoint> cutToView(std::vector<SDL_FPoint> poly, float viewW, float viewH) {
    const float lo[2] = {-1.0f, -1.0f};
    const float hi[2] = {viewW + 1.0f, viewH + 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        auto coord = [axis](SDL_FPoint p) { return axis == 0 ? p.x : p.y; };
        for (int side = 0; side < 2; ++side) {
            const float limit = side == 0 ? lo[axis] : hi[axis];
            auto in = [&](SDL_FPoint p) { return side == 0 ? coord(p) >= limit : coord(p) <= limit; };
            std::vector<SDL_FPoint> out;
            for (std::size_t i = 0; i < poly.size(); ++i) {
                const SDL_FPoint a = poly[i];
                const SDL_FPoint b = poly[(i + 1) % poly.size()];
                if (in(a)) out.push_back(a);
                if (in(a) != in(b)) {
                    const float t = (limit - coord(a)) / (coord(b) - coord(a));
                    out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
                }
            }
            poly = std::move(out);
        }
    }
    return poly;
}

/// Triangles from the middle of a convex polygon to each edge. The software renderer draws a pair of
/// triangles that make an upright rectangle as a plain copy, which goes wrong for a texel stretched over the
/// rectangle; triangles round a middle point never pair up like that.
void fan(SDL_Renderer* renderer, SDL_Texture* texture, std::vector<SDL_Vertex> vertices) {
    const int n = static_cast<int>(vertices.size());
    if (n < 3) return;
    SDL_Vertex middle = vertices[0];
    middle.position = {0.0f, 0.0f};
    middle.tex_coord = {0.0f, 0.0f};
    for (const SDL_Vertex& v : vertices) {
        middle.position.x += v.position.x / static_cast<float>(n);
        middle.position.y += v.position.y / static_cast<float>(n);
        middle.tex_coord.x += v.tex_coord.x / static_cast<float>(n);
        middle.tex_coord.y += v.tex_coord.y / static_cast<float>(n);
    }
    vertices.push_back(middle);
    std::vector<int> indices;
    for (int i = 0; i < n; ++i) indices.insert(indices.end(), {n, i, (i + 1) % n});
    SDL_RenderGeometry(renderer, texture, vertices.data(), n + 1, indices.data(),
                       static_cast<int>(indices.size()));
}

/// A turned quad larger than the view, as textured triangles over only its texels in view. The software
/// renderer takes texture coordinates in whole texels and works in fixed point, which overflows on corners
/// millions of pixels away: so a few big texels in view are drawn one by one, each cut to the view and
/// filled with its own colour, and many small ones as one quad on the texel edges around the view.
void drawTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                double angle, SDL_FPoint center, SDL_RendererFlip flip, float viewW, float viewH) {
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    if (texW <= 0 || texH <= 0) return;
    const Turned quad(dst, angle, center);
    double fx0 = 1.0, fx1 = 0.0, fy0 = 1.0, fy1 = 0.0;
    for (auto [x, y] :
         {std::pair{-1.0, -1.0}, {viewW + 1.0, -1.0}, {-1.0, viewH + 1.0}, {viewW + 1.0, viewH + 1.0}}) {
        auto [fx, fy] = quad.toQuad(x, y);
        fx0 = std::min(fx0, fx);
        fx1 = std::max(fx1, fx);
        fy0 = std::min(fy0, fy);
        fy1 = std::max(fy1, fy);
    }
    // Texels in screen order, from the quad's top-left corner.
    const int tx0 = std::clamp(static_cast<int>(std::floor(fx0 * src.w)), 0, src.w);
    const int tx1 = std::clamp(static_cast<int>(std::ceil(fx1 * src.w)), 0, src.w);
    const int ty0 = std::clamp(static_cast<int>(std::floor(fy0 * src.h)), 0, src.h);
    const int ty1 = std::clamp(static_cast<int>(std::ceil(fy1 * src.h)), 0, src.h);
    if (tx0 >= tx1 || ty0 >= ty1) return;
    const bool flipX = flip & SDL_FLIP_HORIZONTAL;
    const bool flipY = flip & SDL_FLIP_VERTICAL;
    auto u = [&](double t) { return static_cast<float>((src.x + (flipX ? src.w - t : t)) / texW); };
    auto v = [&](double t) { return static_cast<float>((src.y + (flipY ? src.h - t : t)) / texH); };
    SDL_Color tint{255, 255, 255, 255};
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    auto corners = [&](int x0, int y0, int x1, int y1) {
        const double w = src.w;
        const double h = src.h;
        return std::vector<SDL_FPoint>{quad.toScreen(x0 / w, y0 / h), quad.toScreen(x1 / w, y0 / h),
                                       quad.toScreen(x1 / w, y1 / h), quad.toScreen(x0 / w, y1 / h)};
    };

    constexpr int kFewTexels = 64;
    if ((tx1 - tx0) * (ty1 - ty0) <= kFewTexels) {
        for (int ty = ty0; ty < ty1; ++ty) {
            for (int tx = tx0; tx < tx1; ++tx) {
                const SDL_FPoint uv{u(tx + 0.5), v(ty + 0.5)};
                std::vector<SDL_Vertex> vertices;
                for (SDL_FPoint p : cutToView(corners(tx, ty, tx + 1, ty + 1), viewW, viewH))
                    vertices.push_back({p, tint, uv});
                fan(renderer, texture, vertices);
            }
        }
        return;
    }
    const std::vector<SDL_FPoint> at = corners(tx0, ty0, tx1, ty1);
    fan(renderer, texture,
        {{at[0], tint, {u(tx0), v(ty0)}},
         {at[1], tint, {u(tx1), v(ty0)}},
         {at[2], tint, {u(tx1), v(ty1)}},
         {at[3], tint, {u(tx0), v(ty1)}}});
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
                 double angle, SDL_FPoint center, SDL_RendererFlip flip, float viewW, float viewH,
                 KeptCopies* kept, std::uint64_t version) {
    if (dst.w <= 0.0f || dst.h <= 0.0f || src.w <= 0 || src.h <= 0) return;
    const bool upright = std::fmod(std::fabs(angle), 360.0) < 1e-3;
    const Turned quad(dst, upright ? 0.0 : angle, center);
    const SDL_FPoint at[4] = {quad.toScreen(0, 0), quad.toScreen(1, 0), quad.toScreen(1, 1),
                              quad.toScreen(0, 1)};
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
            drawTurned(renderer, texture, src, dst, angle, center, flip, viewW, viewH);
        }
    } else if (upright && flip == SDL_FLIP_NONE) {
        if (kept) {
            kept->copy(texture, version, src, dst);
        } else {
            SDL_RenderCopyF(renderer, texture, &src, &dst);
        }
    } else if (kept && !huge) {
        kept->copyEx(texture, version, src, dst, angle, center, flip);
    } else {
        SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, &center, flip);
    }
}

} // namespace engine
