/*
 * Rasterises shapes on the CPU into the RGBA bytes of the target texture. Circles, rectangles,
 * capsules and shadows hand fillByDistance a signed distance and a box to search, and it turns
 * distance into coverage pixel by pixel. Polygons instead gather coverage in a box of floats first
 * and blend it in one pass, so a translucent colour is not laid twice where spans or segments
 * meet. Both routes end in blendPixel, which composites over the bytes already there, so the order
 * of drawing calls decides what lies on top.
 */
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    // Projects p onto the line and clamps to the ends, which rounds the caps. From (0,0) to
    // (10,0), p = (13,4) gives t = 1.3, clamped to 1, so the distance is measured from (10,0) and
    // is 5. A segment of no length keeps t at 0 and measures from a instead of dividing by zero.
    Vec2 ab = b - a;
    float len2 = ab.lengthSquared();
    float t = len2 > 0.0f ? clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

/// Signed distance to a rounded rectangle, negative inside.
float roundedRectDistance(Vec2 p, float x, float y, float w, float h, float r) {
    // A radius above half the shorter side would give the inner box below a negative size.
    r = std::min({r, w * 0.5f, h * 0.5f});
    Vec2 c{x + w * 0.5f, y + h * 0.5f};
    // Folds the point into one quadrant, measured from the corner of the box left after shrinking
    // by r on each side. At the centre of a 20x10 rectangle with r = 2, q is (-8,-3) and the
    // result is -3 - 2 = -5, the distance to the nearest edge.
    Vec2 q{std::fabs(p.x - c.x) - (w * 0.5f - r), std::fabs(p.y - c.y) - (h * 0.5f - r)};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

/// Per-pixel coverage (0..1) over a box of the texture, blended in one pass when complete.
struct Coverage {
    int x0, y0, w, h;
    std::vector<float> v;

    Coverage(float fx0, float fy0, float fx1, float fy1, int texW, int texH) {
        // The box is clipped to the texture, and the extra 1 makes its far end exclusive. With fx0
        // = 2.3 and fx1 = 5.2 in a wide texture, x0 is 2 and w is 5, covering columns 2 to 6. A
        // shape wholly outside ends with w or h at 0, which callers must test through empty()
        // before using row().
        x0 = std::max(0, static_cast<int>(std::floor(fx0)));
        y0 = std::max(0, static_cast<int>(std::floor(fy0)));
        w = std::max(0, std::min(texW, static_cast<int>(std::ceil(fx1)) + 1) - x0);
        h = std::max(0, std::min(texH, static_cast<int>(std::ceil(fy1)) + 1) - y0);
        v.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    }
    bool empty() const { return w <= 0 || h <= 0; }
    float* row(int r) { return &v[static_cast<std::size_t>(r) * static_cast<std::size_t>(w)]; }
    void blendInto(Painter& p, Color c) {
        for (int y = 0; y < h; ++y) {
            const float* line = row(y);
            // Summed spans can land slightly above 1 through rounding, hence the cap.
            for (int x = 0; x < w; ++x) p.blend(x0 + x, y0 + y, c, std::min(line[x], 1.0f));
        }
    }
};

/// Adds `weight` times the covered part of each pixel of [xa, xb) to a row: partial pixels at the ends
/// directly, whole ones through a running-sum delta array.
void addSpan(float* line, std::vector<float>& delta, const Coverage& cov, float xa, float xb, float weight) {
    // From here on the ends are relative to the box and clipped to it; a span outside collapses to
    // nothing and returns.
    xa = clamp(xa - static_cast<float>(cov.x0), 0.0f, static_cast<float>(cov.w));
    xb = clamp(xb - static_cast<float>(cov.x0), 0.0f, static_cast<float>(cov.w));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa);
    int ib = static_cast<int>(xb);
    if (ia == ib) {
        line[ia] += (xb - xa) * weight;
        return;
    }
    // With xa = 1.25 and xb = 4.5, pixel 1 gets 0.75 of the weight and pixel 4 gets 0.5, while the
    // delta entries at 2 and 4 make the caller's running sum add the full weight to pixels 2 and
    // 3.
    line[ia] += (static_cast<float>(ia + 1) - xa) * weight;
    // A span clipped at the right border has ib equal to cov.w, which is past the last pixel of
    // the row but still a valid index into delta.
    if (ib < cov.w) line[ib] += (xb - static_cast<float>(ib)) * weight;
    delta[static_cast<std::size_t>(ia + 1)] += weight;
    delta[static_cast<std::size_t>(ib)] -= weight;
}

// An empty list would leave the box inside out, so callers reject short lists first. The pad
// leaves room for the soft edge and half the stroke width.
void bounds(const std::vector<Vec2>& pts, float pad, float& x0, float& y0, float& x1, float& y1) {
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    x0 -= pad;
    y0 -= pad;
    x1 += pad;
    y1 += pad;
}

} // namespace

std::shared_ptr<Texture> Painter::canvas(int width, int height) {
    return Texture::create(width, height);
}

void Painter::clear(Color c) {
    target_.fill(c);
}

namespace {

/// `c` at `coverage` (0..1] over one RGBA pixel.
void blendPixel(std::uint8_t* p, Color c, float coverage) {
    // Source-over with straight alpha: colours are weighted by their alpha, summed, then divided
    // by the resulting alpha. White at alpha 0.5 over opaque black gives outA = 1 and a channel
    // value of 0.5, stored as 128.
    float a = clamp(c.a * coverage, 0.0f, 1.0f);
    float da = p[3] / 255.0f;
    float outA = a + da * (1.0f - a);
    // Both layers are fully transparent here, and mix would divide by zero.
    if (outA <= 0.0f) return;
    auto mix = [&](float src, std::uint8_t dst) {
        float v = (src * a + dst / 255.0f * da * (1.0f - a)) / outA;
        return static_cast<std::uint8_t>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(outA * 255.0f + 0.5f);
}

/// Blends one colour at full coverage over many pixels, most of them alike: a pixel like the last one gets
/// the last result, the same bytes `blendPixel` gives.
struct SolidRun {
    Color c;
    std::uint8_t before[4] = {};
    std::uint8_t after[4] = {};
    bool known = false;

    void blend(std::uint8_t* p) {
        // Without `known`, the zeroed `before` would match a pixel of four zero bytes on the first
        // call and copy back zeros instead of the colour.
        if (known && std::memcmp(p, before, 4) == 0) {
            std::memcpy(p, after, 4);
            return;
        }
        // Must be saved first, since blendPixel overwrites p in place.
        std::memcpy(before, p, 4);
        blendPixel(p, c, 1.0f);
        std::memcpy(after, p, 4);
        known = true;
    }
};

} // namespace

void Painter::blend(int x, int y, Color c, float coverage) {
    Texture& t = target_;
    // Coordinates off the texture are ignored, so callers need not clip.
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height() || coverage <= 0.0f || t.blank()) return;
    blendPixel(&t.editPixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4], c, coverage);
}

// The box only limits the search, so it must reach past the outline by the outer half of the ramp
// or the soft edge is cut off. `soft` is the width of that ramp: coverage is 0.5 on the outline, 0
// at soft / 2 outside and 1 at soft / 2 inside.
template <class Distance>
void Painter::fillByDistance(float x0, float y0, float x1, float y1, Color c, Distance&& distance,
                             float soft) {
    if (target_.blank()) return;
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    // These ends are inclusive, unlike those in Coverage; a box off the texture leaves the loops
    // nothing to do.
    int ix1 = std::min(target_.width() - 1, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(y1)));
    // Keeps the division by `soft` below from hitting zero.
    soft = std::max(soft, 1e-3f);
    std::uint8_t* pixels = target_.editPixels().data();
    const auto width = static_cast<std::size_t>(target_.width());
    SolidRun solid{c};
    // Full coverage needs d <= -soft / 2. The distance grows by at most one per pixel, so a pixel that deep
    // by k more (less a little for rounding) has k full neighbours to its right, no distance needed.
    const float fullAt = -0.5f * soft - 0.01f;
    for (int y = iy0; y <= iy1; ++y) {
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width * 4;
        for (int x = ix0; x <= ix1; ++x) {
            float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // One pixel of ramp centred on the edge gives a clean anti-aliased border.
            float coverage = clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            if (coverage < 1.0f) {
                blendPixel(row + static_cast<std::size_t>(x) * 4, c, coverage);
                continue;
            }
            // With soft = 1, fullAt is -0.51, so d = -5.2 gives deep = 4 and five pixels are
            // filled from one distance.
            const int deep = d <= fullAt ? static_cast<int>(std::floor(fullAt - d)) : 0;
            const int last = std::min(ix1, x + deep);
            for (; x <= last; ++x) solid.blend(row + static_cast<std::size_t>(x) * 4);
            // The inner loop stops one past the run, and the outer loop is about to step again.
            --x;
        }
    }
}

void Painter::verticalGradient(Color top, Color bottom) {
    verticalGradient(top, bottom, 0.0f, static_cast<float>(target_.height()));
}

void Painter::verticalGradient(Color top, Color bottom, float y0, float y1) {
    if (target_.blank()) return;
    int iy0 = std::max(0, static_cast<int>(y0));
    int iy1 = std::min(target_.height(), static_cast<int>(std::ceil(y1)));
    // At least 1, so an empty or reversed band does not divide by zero.
    float span = std::max(y1 - y0, 1.0f);
    for (int y = iy0; y < iy1; ++y) {
        // Sampled at the row's centre: over a band from 0 to 4, row 0 is 0.125 of the way from top
        // to bottom.
        Color c = lerp(top, bottom, clamp((static_cast<float>(y) + 0.5f - y0) / span, 0.0f, 1.0f));
        for (int x = 0; x < target_.width(); ++x) blend(x, y, c, 1.0f);
    }
}

void Painter::fillCircle(Vec2 center, float radius, Color c) {
    fillByDistance(center.x - radius - 1, center.y - radius - 1, center.x + radius + 1, center.y + radius + 1,
                   c, [&](Vec2 p) { return (p - center).length() - radius; });
}

void Painter::fillEllipse(Vec2 center, Vec2 radii, Color c) {
    float rmin = std::max(std::min(radii.x, radii.y), 1e-3f);
    fillByDistance(
        center.x - radii.x - 1, center.y - radii.y - 1, center.x + radii.x + 1, center.y + radii.y + 1, c,
        [&](Vec2 p) {
            Vec2 q{(p.x - center.x) / std::max(radii.x, 1e-3f), (p.y - center.y) / std::max(radii.y, 1e-3f)};
            // Scaling by the smaller radius keeps the value from growing by more than one per
            // pixel, which fillByDistance needs to skip ahead inside the shape.
            return (q.length() - 1.0f) * rmin;
        });
}

void Painter::strokeCircle(Vec2 center, float radius, float width, Color c) {
    float out = radius + width * 0.5f + 1.0f;
    // The absolute value folds the disc into a ring centred on the radius: with radius 10 and
    // width 4, a point 9 from the centre gives |9 - 10| - 2 = -1, inside.
    fillByDistance(center.x - out, center.y - out, center.x + out, center.y + out, c,
                   [&](Vec2 p) { return std::fabs((p - center).length() - radius) - width * 0.5f; });
}

void Painter::fillRect(float x, float y, float w, float h, Color c) {
    // On whole-pixel edges the nearest centres lie 0.5 inside or outside, so coverage is exactly 1
    // or 0 and the border stays crisp.
    fillRoundedRect(x, y, w, h, 0.0f, c);
}

void Painter::fillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
    fillByDistance(x - 1, y - 1, x + w + 1, y + h + 1, c,
                   [&](Vec2 p) { return roundedRectDistance(p, x, y, w, h, radius); });
}

void Painter::strokeRoundedRect(float x, float y, float w, float h, float radius, float width, Color c) {
    float pad = width * 0.5f + 1.0f;
    fillByDistance(x - pad, y - pad, x + w + pad, y + h + pad, c, [&](Vec2 p) {
        return std::fabs(roundedRectDistance(p, x, y, w, h, radius)) - width * 0.5f;
    });
}

void Painter::fillPolygon(const std::vector<Vec2>& points, Color c) {
    if (points.size() < 3 || target_.blank()) return;
    float fx0, fy0, fx1, fy1;
    bounds(points, 1.0f, fx0, fy0, fx1, fy1);
    Coverage cov(fx0, fy0, fx1, fy1, target_.width(), target_.height());
    if (cov.empty()) return;
    // Scanlines: several sub-rows per pixel row, exact horizontal coverage along each; cost grows with rows
    // times edges, not with pixels times edges.
    constexpr int kSubRows = 8;
    std::vector<float> crossings;
    // addSpan writes up to index cov.w, one past the last pixel.
    std::vector<float> delta(static_cast<std::size_t>(cov.w) + 2);
    for (int row = 0; row < cov.h; ++row) {
        std::fill(delta.begin(), delta.end(), 0.0f);
        float* line = cov.row(row);
        for (int sub = 0; sub < kSubRows; ++sub) {
            // Samples the middle of each sub-row, from 1/16 to 15/16 of the pixel's height.
            float y = static_cast<float>(cov.y0 + row) + (static_cast<float>(sub) + 0.5f) / kSubRows;
            crossings.clear();
            // j trails i by one and starts at the last point, which closes the outline.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2& p = points[i];
                const Vec2& q = points[j];
                // The half-open test counts a vertex lying exactly on the scanline once per pass
                // through it and skips horizontal edges, so the division is never by zero and
                // crossings come in pairs.
                if ((p.y > y) != (q.y > y)) crossings.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings taken two at a time are the inside stretches of the even-odd rule.
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                addSpan(line, delta, cov, crossings[k], crossings[k + 1], 1.0f / kSubRows);
            }
        }
        // Turns the row's deltas, gathered over its eight sub-rows, into coverage of the whole
        // pixels.
        float run = 0.0f;
        for (int x = 0; x < cov.w; ++x) {
            run += delta[static_cast<std::size_t>(x)];
            line[x] += run;
        }
    }
    cov.blendInto(*this, c);
}

void Painter::strokePolygon(const std::vector<Vec2>& points, float width, Color c, bool closed) {
    if (points.size() < 2 || target_.blank()) return;
    float fx0, fy0, fx1, fy1;
    float half = width * 0.5f;
    bounds(points, half + 1.0f, fx0, fy0, fx1, fy1);
    Coverage cov(fx0, fy0, fx1, fy1, target_.width(), target_.height());
    if (cov.empty()) return;
    // Each segment touches only the pixels near it; joints take the larger coverage so they do not darken.
    auto segment = [&](Vec2 a, Vec2 b) {
        int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1.0f));
        int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1.0f));
        int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1.0f));
        int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1.0f));
        for (int y = std::max(y0, cov.y0); y <= std::min(y1, cov.y0 + cov.h - 1); ++y) {
            float* line = cov.row(y - cov.y0);
            for (int x = std::max(x0, cov.x0); x <= std::min(x1, cov.x0 + cov.w - 1); ++x) {
                Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float k = clamp(0.5f - (segmentDistance(p, a, b) - half), 0.0f, 1.0f);
                line[x - cov.x0] = std::max(line[x - cov.x0], k);
            }
        }
    };
    for (std::size_t i = 1; i < points.size(); ++i) segment(points[i - 1], points[i]);
    // With just two points this retraces the first segment, which changes nothing since the larger
    // coverage is kept.
    if (closed) segment(points.back(), points.front());
    cov.blendInto(*this, c);
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
    // The caps are round, so the line reaches half its width beyond a and b.
    fillCapsule(a, b, width * 0.5f, c);
}

void Painter::fillCapsule(Vec2 a, Vec2 b, float radius, Color c) {
    float pad = radius + 1.0f;
    fillByDistance(std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad,
                   std::max(a.y, b.y) + pad, c, [&](Vec2 p) { return segmentDistance(p, a, b) - radius; });
}

void Painter::softShadow(float x, float y, float w, float h, float radius, float blur, Color c) {
    float pad = blur + 1.0f;
    // The ramp is twice the blur wide, so the shadow fades from full at `blur` inside the outline
    // to nothing at `blur` outside it.
    fillByDistance(
        x - pad, y - pad, x + w + pad, y + h + pad, c,
        [&](Vec2 p) { return roundedRectDistance(p, x, y, w, h, radius); }, std::max(blur, 1.0f) * 2.0f);
}

void Painter::bleedEdges() {
    Texture& t = target_;
    bleedTransparentPixels(t.editPixels(), t.width(), t.height());
}

} // namespace engine
