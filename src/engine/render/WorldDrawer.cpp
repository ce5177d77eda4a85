#include "engine/render/WorldDrawer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ClippedCopy.hpp"
#include "engine/render/FarLayers.hpp"
#include "engine/render/GpuTextures.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/KeptCopies.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tiling.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// One entry of the draw list; exactly one of the three pointers is set, and it selects the draw
// function.
struct Item {
    int order;
    float z;
    std::size_t sequence;
    SpriteRenderer* sprite;
    ParticleSystem* particles;
    GradientRenderer* gradient;
};

/// Edges on whole pixels, so neighbouring upright sprites (ramp boards, wall blocks) meet without a seam.
SDL_FRect snapped(SDL_FRect f) {
    // Rounds both edges and takes the width from them. With x 10.4 and w 5.2 the edges are 10 and
    // 16, and a neighbour starting at 15.6 begins at 16 too.
    float x0 = std::round(f.x), y0 = std::round(f.y);
    return {x0, y0, std::round(f.x + f.w) - x0, std::round(f.y + f.h) - y0};
}

Uint8 byte(float v) {
    return static_cast<Uint8>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The tint stays on the SDL texture, which several sprites may share, so it is set again before
// each use.
void setTint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t, byte(c.a));
}

struct View {
    Vec3 eye;
    float pixelsPerUnit;
    float halfW;
    float halfH;
    Vec2 toScreen(Vec2 w) const {
        return {(w.x - eye.x) * pixelsPerUnit + halfW, halfH - (w.y - eye.y) * pixelsPerUnit};
    }
    bool visible(Vec2 center, float radius) const {
        Vec2 s = toScreen(center);
        float r = radius * pixelsPerUnit;
        return s.x + r >= 0 && s.x - r <= 2 * halfW && s.y + r >= 0 && s.y - r <= 2 * halfH;
    }
    /// Sprites are drawn through this, when given, so those that repeat are kept.
    KeptCopies* kept = nullptr;
    void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_FPoint center, SDL_RendererFlip flip) const {
        copyClipped(r, t, src, dst, angle, center, flip, 2 * halfW, 2 * halfH);
    }
    /// As `copy`, for a sprite whose texture's pixels are at `version`.
    void copySprite(SDL_Renderer* r, SDL_Texture* t, std::uint64_t version, const SDL_Rect& src,
                    const SDL_FRect& dst, double angle, SDL_FPoint center, SDL_RendererFlip flip) const {
        copyClipped(r, t, src, dst, angle, center, flip, 2 * halfW, 2 * halfH, kept, version);
    }
};

/// Where a sprite lands on screen: its quad before turning, the pivot within it, the turn and the mirroring.
struct Placement {
    SDL_FRect quad;
    SDL_FPoint center;
    double angle;
    bool flipX;
    bool flipY;
    bool upright() const { return std::fmod(std::fabs(angle), 360.0) < 1e-3; }
};

/// Null when the sprite has no size or lies out of view.
std::optional<Placement> place(const View& view, SpriteRenderer& sr) {
    Transform& tf = sr.transform();
    Vec2 scale = tf.lossyScale();
    Vec2 size = sr.sprite.worldSize();
    Vec2 sizeW{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    Vec2 pos = tf.position().xy();
    if (sizeW.x <= 0.0f || sizeW.y <= 0.0f || !view.visible(pos, sizeW.length())) return std::nullopt;
    bool flipX = sr.flipX != (scale.x < 0.0f);
    bool flipY = sr.flipY != (scale.y < 0.0f);
    float wPx = sizeW.x * view.pixelsPerUnit;
    float hPx = sizeW.y * view.pixelsPerUnit;
    Vec2 pivot = sr.sprite.pivot();
    // The pivot within the drawn quad (pixels from its top-left), mirrored along with a flip.
    SDL_FPoint center{(flipX ? 1.0f - pivot.x : pivot.x) * wPx, (flipY ? pivot.y : 1.0f - pivot.y) * hPx};
    Vec2 at = view.toScreen(pos);
    return Placement{{at.x - center.x, at.y - center.y, wPx, hPx},
                     center,
                     -static_cast<double>(tf.rotation()),
                     flipX,
                     flipY};
}

void drawSprite(SDL_Renderer* r, GpuTextures& textures, const View& view, SpriteRenderer& sr) {
    const Sprite& sprite = sr.sprite;
    const std::optional<Placement> placed = place(view, sr);
    if (!placed) return;
    SDL_Texture* tex = textures.getFreeing(*sprite.texture());
    if (!tex) return;
    setTint(tex, sr.color);

    const auto [quad, center, angle, flipX, flipY] = *placed;
    const float wPx = quad.w;
    const float hPx = quad.h;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    PixelRect reg = sprite.region();

    bool upright = placed->upright();
    if (!sr.material) {
        SDL_Rect src{reg.x, reg.y, reg.w, reg.h};
        SDL_FRect dst = upright ? snapped(quad) : quad;
        view.copySprite(r, tex, sprite.texture()->version(), src, dst, angle, center,
                        static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const Material& m = *sr.material;
    // Whole-texel pieces reach past the quad's ends by under a texel: clip them when the quad is upright.
    // A turned quad keeps that sliver; it is too small to see.
    if (upright) {
        SDL_Rect clip{static_cast<int>(std::lround(quad.x)), static_cast<int>(std::lround(quad.y)), 0, 0};
        clip.w = static_cast<int>(std::lround(quad.x + quad.w)) - clip.x;
        clip.h = static_cast<int>(std::lround(quad.y + quad.h)) - clip.y;
        SDL_RenderSetClipRect(r, &clip);
    }
    std::vector<TileSpan> xs = tileSpans(m.textureOffset.x, m.textureScale.x, reg.w);
    std::vector<TileSpan> ys = tileSpans(m.textureOffset.y, m.textureScale.y, reg.h);
    for (const TileSpan& sx : xs) {
        for (const TileSpan& sy : ys) {
            // Spans run from the quad's left and bottom; texel rows count from the top.
            SDL_Rect src{reg.x + sx.texelFrom, reg.y + reg.h - sy.texelTo, sx.texelTo - sx.texelFrom,
                         sy.texelTo - sy.texelFrom};
            float px0 = flipX ? 1.0f - sx.to : sx.from;
            float px1 = flipX ? 1.0f - sx.from : sx.to;
            float py0 = flipY ? sy.from : 1.0f - sy.to;
            float py1 = flipY ? sy.to : 1.0f - sy.from;
            SDL_FRect piece{quad.x + px0 * wPx, quad.y + py0 * hPx, (px1 - px0) * wPx, (py1 - py0) * hPx};
            if (upright) piece = snapped(piece);
            SDL_FPoint pc{quad.x + center.x - piece.x, quad.y + center.y - piece.y};
            view.copySprite(r, tex, sprite.texture()->version(), src, piece, angle, pc,
                            static_cast<SDL_RendererFlip>(flip));
        }
    }
    if (upright) SDL_RenderSetClipRect(r, nullptr);
}

void drawParticles(SDL_Renderer* r, GpuTextures& textures, const View& view, ParticleSystem& ps) {
    if (!ps.sprite || ps.particles().empty()) return;
    SDL_Texture* tex = textures.get(*ps.sprite.texture());
    if (!tex) return;
    PixelRect reg = ps.sprite.region();
    SDL_Rect src{reg.x, reg.y, reg.w, reg.h};
    for (const ParticleSystem::Particle& p : ps.particles()) {
        float size = ps.sizeOf(p);
        // The full size as radius covers the square's corners at any spin, which lie about 0.71 of
        // the size from its centre.
        if (!view.visible(p.position, size)) continue;
        setTint(tex, ps.colorOf(p));
        float px = size * view.pixelsPerUnit;
        Vec2 at = view.toScreen(p.position);
        SDL_FRect dst{at.x - px * 0.5f, at.y - px * 0.5f, px, px};
        view.copy(r, tex, src, dst, -static_cast<double>(p.spin), {px * 0.5f, px * 0.5f}, SDL_FLIP_NONE);
    }
}

SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// Only the part in view: one row of vertices at each visible stop and at the view's edges, so the
/// rasterizer never works outside the screen.
/// A gradient's quad in whole pixels (top-left and height) and the part of it in view.
struct GradientArea {
    Vec2 topLeft;
    float heightPx;
    float x0, y0, x1, y1;
};

std::optional<GradientArea> gradientArea(const View& view, const GradientRenderer& g) {
    const Transform& tf = g.transform();
    const Vec2 scale = tf.lossyScale();
    const float w = g.size.x * std::fabs(scale.x);
    const float h = g.size.y * std::fabs(scale.y);
    if (w <= 0.0f || h <= 0.0f || g.stops.empty()) return std::nullopt;
    const Vec2 pos = tf.position().xy();
    const Vec2 topLeft = view.toScreen({pos.x - w * 0.5f, pos.y + h * 0.5f});
    const float heightPx = h * view.pixelsPerUnit;
    const float x0 = std::max(std::round(topLeft.x), 0.0f);
    const float x1 = std::min(std::round(topLeft.x + w * view.pixelsPerUnit), 2 * view.halfW);
    const float y0 = std::max(std::round(topLeft.y), 0.0f);
    const float y1 = std::min(std::round(topLeft.y + heightPx), 2 * view.halfH);
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    return GradientArea{topLeft, heightPx, x0, y0, x1, y1};
}

/// One fill per run of pixel rows of the same colour: a renderer that fills on the CPU copies a plain colour
/// far faster than it shades triangles.
void fillBands(SDL_Renderer* r, const GradientRenderer& g, const GradientArea& a) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const int top = static_cast<int>(a.y0);
    const int bottom = static_cast<int>(a.y1);
    auto colourOf = [&](int y) {
        return sdlColor(g.colorAt(1.0f - (static_cast<float>(y) + 0.5f - a.topLeft.y) / a.heightPx));
    };
    for (int y = top; y < bottom;) {
        const SDL_Color c = colourOf(y);
        int end = y + 1;
        for (SDL_Color next; end < bottom; ++end) {
            next = colourOf(end);
            if (next.r != c.r || next.g != c.g || next.b != c.b) break;
        }
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
        const SDL_FRect band{a.x0, static_cast<float>(y), a.x1 - a.x0, static_cast<float>(end - y)};
        SDL_RenderFillRectF(r, &band);
        y = end;
    }
}

void drawGradient(SDL_Renderer* r, const View& view, const GradientRenderer& g, bool inBands) {
    const std::optional<GradientArea> area = gradientArea(view, g);
    if (!area) return;
    const auto [topLeft, heightPx, x0, y0, x1, y1] = *area;

    // Copies: a lambda may not capture structured bindings on every compiler we build with.
    auto heightAt = [top = topLeft.y, span = heightPx](float y) { return 1.0f - (y - top) / span; };
    std::vector<float> rows{y0};
    for (auto it = g.stops.rbegin(); it != g.stops.rend(); ++it) {
        const float y = topLeft.y + (1.0f - it->at) * heightPx;
        if (y > y0 && y < y1) rows.push_back(y);
    }
    rows.push_back(y1);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool opaque = true;
    for (float y : rows) {
        const Color c = g.colorAt(heightAt(y));
        opaque = opaque && c.a >= 1.0f;
        const int n = static_cast<int>(vertices.size());
        vertices.push_back({{x0, y}, sdlColor(c), {0.0f, 0.0f}});
        vertices.push_back({{x1, y}, sdlColor(c), {0.0f, 0.0f}});
        if (n > 0) indices.insert(indices.end(), {n - 2, n - 1, n, n - 1, n + 1, n});
    }
    if (opaque && inBands) {
        fillBands(r, g, *area);
        return;
    }
    SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void drawItem(SDL_Renderer* r, GpuTextures& textures, const Item& it, const View& view, bool bands) {
    if (it.sprite)
        drawSprite(r, textures, view, *it.sprite);
    else if (it.particles)
        drawParticles(r, textures, view, *it.particles);
    else
        drawGradient(r, view, *it.gradient, bands);
}

/// Whether the item, drawn in bands, covers all of a w x h picture in the view with opaque colour: an opaque
/// gradient over all of it.
bool hidesView(const Item& it, const View& view, int w, int h) {
    if (!it.gradient || it.gradient->stops.empty()) return false;
    for (const GradientRenderer::Stop& s : it.gradient->stops)
        if (s.color.a < 1.0f) return false;
    const std::optional<GradientArea> a = gradientArea(view, *it.gradient);
    return a && a->x0 <= 0.0f && a->y0 <= 0.0f && a->x1 >= static_cast<float>(w) &&
           a->y1 >= static_cast<float>(h);
}

/// Pixels an item fills in view, at most: its box cut to the view (a turned sprite's box round its turns).
double coverage(const Item& it, const View& view) {
    const float viewW = 2 * view.halfW;
    const float viewH = 2 * view.halfH;
    auto cut = [&](float x0, float y0, float x1, float y1) {
        const double w = std::min(x1, viewW) - std::max(x0, 0.0f);
        const double h = std::min(y1, viewH) - std::max(y0, 0.0f);
        return w > 0 && h > 0 ? w * h : 0.0;
    };
    if (it.gradient) {
        const std::optional<GradientArea> a = gradientArea(view, *it.gradient);
        return a ? cut(a->x0, a->y0, a->x1, a->y1) : 0.0;
    }
    if (it.particles) {
        double sum = 0;
        for (const ParticleSystem::Particle& p : it.particles->particles()) {
            const float px = it.particles->sizeOf(p) * view.pixelsPerUnit;
            const Vec2 at = view.toScreen(p.position);
            sum += cut(at.x - px * 0.5f, at.y - px * 0.5f, at.x + px * 0.5f, at.y + px * 0.5f);
        }
        return sum;
    }
    const std::optional<Placement> placed = place(view, *it.sprite);
    if (!placed) return 0.0;
    const SDL_FRect& q = placed->quad;
    if (placed->upright()) return cut(q.x, q.y, q.x + q.w, q.y + q.h);
    const float r = std::hypot(q.w, q.h);
    const float cx = q.x + placed->center.x;
    const float cy = q.y + placed->center.y;
    return cut(cx - r, cy - r, cx + r, cy + r);
}

} // namespace

void WorldDrawer::draw(Engine& engine) {
    Camera* camera = Camera::main();
    const Color bg = camera ? camera->backgroundColor : Color::black();
    auto clear = [this, bg] {
        SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
        SDL_RenderClear(renderer_);
    };
    if (!camera) {
        clear();
        return;
    }

    View view{camera->transform().position(), 1.0f / camera->unitsPerPixel(), Screen::width() * 0.5f,
              Screen::height() * 0.5f, kept_};
    std::vector<Item> items;
    std::size_t seq = 0;
    for (const auto& o : engine.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->alive() || !c->enabled()) continue;
            float z = o->transform().position().z;
            if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get()); sr && sr->sprite) {
                items.push_back({sr->sortingOrder, z, seq++, sr, nullptr, nullptr});
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) {
                items.push_back({ps->sortingOrder, z, seq++, nullptr, ps, nullptr});
            } else if (auto* gr = dynamic_cast<GradientRenderer*>(c.get())) {
                items.push_back({gr->sortingOrder, z, seq++, nullptr, nullptr, gr});
            }
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    auto near = items.begin();
    auto farEnd = items.begin();
    double farPixels = 0;
    for (; far_ && farEnd != items.end() && far_->isFar(farEnd->order); ++farEnd)
        farPixels += coverage(*farEnd, view);
    // The smaller target costs a copy over the whole window besides its own fill: worth it only while the
    // far layers at full size would fill more than both (a bare sky high up does not).
    const int w = Screen::width();
    const int h = Screen::height();
    const float d = far_ ? static_cast<float>(far_->divisor()) : 1.0f;
    // Gradients go in bands only in a window that has far layers, which fills on the CPU; headless
    // screenshots keep the shaded triangles. Such a window skips clearing what is about to be hidden
    // whole: by the far layers' opaque copy, or by an opaque sky in bands.
    const bool bands = far_ != nullptr;
    SDL_Texture* target = nullptr;
    if (farEnd != items.begin() &&
        far_->worthTarget(farPixels * (1.0 - 1.0 / (d * d)), static_cast<double>(w) * h)) {
        target = far_->target(renderer_, w, h);
        if (target && SDL_SetRenderTarget(renderer_, target) != 0) target = nullptr;
    }
    if (target) {
        const View small{view.eye, view.pixelsPerUnit / d, view.halfW / d, view.halfH / d};
        int tw = 0, th = 0;
        SDL_QueryTexture(target, nullptr, nullptr, &tw, &th);
        // An odd window's target reaches half a pixel past the view: its edge is cleared.
        if (!hidesView(*near, small, tw, th)) clear();
        for (; near != farEnd; ++near) drawItem(renderer_, textures_, *near, small, true);
        SDL_SetRenderTarget(renderer_, nullptr);
        const SDL_Rect whole{0, 0, tw, th};
        const SDL_Rect stretched{0, 0, tw * far_->divisor(), th * far_->divisor()};
        SDL_RenderCopy(renderer_, target, &whole, &stretched);
    } else if (!bands || near == items.end() || !hidesView(*near, view, w, h)) {
        clear();
    }
    for (; near != items.end(); ++near) drawItem(renderer_, textures_, *near, view, bands);
}

} // namespace engine
