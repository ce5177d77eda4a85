#include "engine/render/WorldDrawer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ClippedCopy.hpp"
#include "engine/render/FarLayers.hpp"
#include "engine/render/GpuTextures.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tiling.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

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
    float x0 = std::round(f.x), y0 = std::round(f.y);
    return {x0, y0, std::round(f.x + f.w) - x0, std::round(f.y + f.h) - y0};
}

Uint8 byte(float v) {
    return static_cast<Uint8>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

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
    void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_FPoint center, SDL_RendererFlip flip) const {
        copyClipped(r, t, src, dst, angle, center, flip, 2 * halfW, 2 * halfH);
    }
};

void drawSprite(SDL_Renderer* r, GpuTextures& textures, const View& view, SpriteRenderer& sr) {
    const Sprite& sprite = sr.sprite;
    Transform& tf = sr.transform();
    Vec2 scale = tf.lossyScale();
    Vec2 size = sprite.worldSize();
    Vec2 sizeW{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    Vec2 pos = tf.position().xy();
    if (sizeW.x <= 0.0f || sizeW.y <= 0.0f || !view.visible(pos, sizeW.length())) return;
    SDL_Texture* tex = textures.getFreeing(*sprite.texture());
    if (!tex) return;
    setTint(tex, sr.color);

    bool flipX = sr.flipX != (scale.x < 0.0f);
    bool flipY = sr.flipY != (scale.y < 0.0f);
    float wPx = sizeW.x * view.pixelsPerUnit;
    float hPx = sizeW.y * view.pixelsPerUnit;
    Vec2 pivot = sprite.pivot();
    // The pivot within the drawn quad (pixels from its top-left), mirrored along with a flip.
    SDL_FPoint center{(flipX ? 1.0f - pivot.x : pivot.x) * wPx, (flipY ? pivot.y : 1.0f - pivot.y) * hPx};
    Vec2 at = view.toScreen(pos);
    SDL_FRect quad{at.x - center.x, at.y - center.y, wPx, hPx};
    double angle = -static_cast<double>(tf.rotation());
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    PixelRect reg = sprite.region();

    bool upright = std::fmod(std::fabs(angle), 360.0) < 1e-3;
    if (!sr.material) {
        SDL_Rect src{reg.x, reg.y, reg.w, reg.h};
        SDL_FRect dst = upright ? snapped(quad) : quad;
        view.copy(r, tex, src, dst, angle, center, static_cast<SDL_RendererFlip>(flip));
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
            view.copy(r, tex, src, piece, angle, pc, static_cast<SDL_RendererFlip>(flip));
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
void drawGradient(SDL_Renderer* r, const View& view, const GradientRenderer& g) {
    const Transform& tf = g.transform();
    const Vec2 scale = tf.lossyScale();
    const float w = g.size.x * std::fabs(scale.x);
    const float h = g.size.y * std::fabs(scale.y);
    if (w <= 0.0f || h <= 0.0f || g.stops.empty()) return;
    const Vec2 pos = tf.position().xy();
    const Vec2 topLeft = view.toScreen({pos.x - w * 0.5f, pos.y + h * 0.5f});
    const float heightPx = h * view.pixelsPerUnit;
    const float x0 = std::max(std::round(topLeft.x), 0.0f);
    const float x1 = std::min(std::round(topLeft.x + w * view.pixelsPerUnit), 2 * view.halfW);
    const float y0 = std::max(std::round(topLeft.y), 0.0f);
    const float y1 = std::min(std::round(topLeft.y + heightPx), 2 * view.halfH);
    if (x0 >= x1 || y0 >= y1) return;

    auto heightAt = [&](float y) { return 1.0f - (y - topLeft.y) / heightPx; };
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
    SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void drawItem(SDL_Renderer* r, GpuTextures& textures, const Item& it, const View& view) {
    if (it.sprite)
        drawSprite(r, textures, view, *it.sprite);
    else if (it.particles)
        drawParticles(r, textures, view, *it.particles);
    else
        drawGradient(r, view, *it.gradient);
}

} // namespace

void WorldDrawer::draw(Engine& engine) {
    Camera* camera = Camera::main();
    Color bg = camera ? camera->backgroundColor : Color::black();
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    if (!camera) return;

    View view{camera->transform().position(), 1.0f / camera->unitsPerPixel(), Screen::width() * 0.5f,
              Screen::height() * 0.5f};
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
    if (far_ && !items.empty() && far_->isFar(items.front().order)) {
        const int w = Screen::width();
        const int h = Screen::height();
        if (SDL_Texture* target = far_->target(renderer_, w, h);
            target && SDL_SetRenderTarget(renderer_, target) == 0) {
            const float d = static_cast<float>(far_->divisor());
            const View small{view.eye, view.pixelsPerUnit / d, view.halfW / d, view.halfH / d};
            SDL_RenderClear(renderer_);
            for (; near != items.end() && far_->isFar(near->order); ++near)
                drawItem(renderer_, textures_, *near, small);
            SDL_SetRenderTarget(renderer_, nullptr);
            int tw = 0, th = 0;
            SDL_QueryTexture(target, nullptr, nullptr, &tw, &th);
            const SDL_Rect whole{0, 0, tw, th};
            const SDL_Rect stretched{0, 0, tw * far_->divisor(), th * far_->divisor()};
            SDL_RenderCopy(renderer_, target, &whole, &stretched);
        }
    }
    for (; near != items.end(); ++near) drawItem(renderer_, textures_, *near, view);
}

} // namespace engine
