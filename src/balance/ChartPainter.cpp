/*
 * Draws charts into one picture, which the painter writes to and savePng encodes. A caller first
 * has axes draw a frame; the Plot it returns turns values into pixels, and bars, polyline and mark
 * need that same Plot to line up with the grid. Later calls paint over earlier ones, so their
 * order decides what stays visible. Words are rendered by SDL_ttf and blended in pixel by pixel;
 * without a font the shapes are still drawn.
 */
#include "balance/ChartPainter.hpp"

#include "engine/render/PngEncoder.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/TtfLibrary.hpp"
#include "platform/StorageDesktop.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace balance {

namespace {

const engine::Color kSoftInk = engine::Color::rgb(96, 102, 112);
const engine::Color kGrid = engine::Color::rgb(226, 229, 234);
const engine::Color kAxis = engine::Color::rgb(150, 155, 163);

constexpr int kTitleSize = 20;
constexpr int kLabelSize = 15;
constexpr int kTickSize = 13;
// Room around the plot for the numbers and labels.
constexpr float kLeftRoom = 64.0f;
// Holds the title, 4 pixels below the panel's top, and the y label, which starts at 56 - 26 = 30.
// Less room pushes the two into each other.
constexpr float kTopRoom = 56.0f;
// The x label starts 28 pixels below the axis, under the tick numbers, which leaves 24 for its own
// height.
constexpr float kBottomRoom = 52.0f;
constexpr float kRightRoom = 24.0f;

} // namespace

// Linear between the axis ends: on an axis from 0 to 200 over an area at x 64 and 400 wide, 50
// lands at 64 + 0.25 * 400 = 164. Values beyond the ends are not clamped and land outside the
// area. An axis without a span puts everything on its low edge, which avoids a division by zero.
float Plot::px(double value) const {
    const double t = x.hi > x.lo ? (value - x.lo) / (x.hi - x.lo) : 0.0;
    return area.x + static_cast<float>(t) * area.w;
}

// Pixel rows count downwards, so the share is taken off the bottom edge: y.lo lands at the bottom
// and y.hi at the top.
float Plot::py(double value) const {
    const double t = y.hi > y.lo ? (value - y.lo) / (y.hi - y.lo) : 0.0;
    return area.y + area.h - static_cast<float>(t) * area.h;
}

// `paint_` is bound to the texture, so `picture_` must stay declared before it in the class:
// members are initialised in that order.
ChartPainter::ChartPainter(int width, int height)
    : picture_(engine::Texture::create(width, height)), paint_(*picture_) {
    paint_.clear(engine::Color::white());
}

double ChartPainter::niceStep(double span, int wanted) {
    // Written as a negated comparison so that NaN is caught too.
    if (!(span > 0.0) || wanted < 1) return 1.0;
    const double rough = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Takes the first round value not below the rough step, so the pieces get fewer, not more: a
    // span of 130 in 5 pieces is 26 rough, the power is 10, and 50 is chosen.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) return m * power;
    return 10.0 * power;
}

// Starts at the first multiple not below lo: with lo 3 and step 5 that is 5. The small allowance
// in the ceil keeps lo itself when the division lands just above a whole number, and a sum that
// ends up a hair from zero is stored as exactly 0.
std::vector<double> ChartPainter::ticks(double lo, double hi, double step) {
    std::vector<double> out;
    // Such a step would not move the loop towards hi.
    if (!(step > 0.0)) return out;
    // A tick within a thousandth of a step of the end still counts, against rounding.
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + step * 1e-3; v += step)
        out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return out;
}

// Prints two decimals, then strips zeros from the end: 12.50 becomes 12.5. The decimal point stops
// the stripping, so 100.00 becomes 100 and keeps its own zeros.
std::string ChartPainter::number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(value * 100.0) / 100.0);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative value such as -0.001 rounds to minus zero.
    return text == "-0" ? "0" : text;
}

float ChartPainter::text(const std::string& line, float x, float y, int size, engine::Color colour,
                         TextAlign align, bool bold) {
    TTF_Font* font = line.empty() ? nullptr : engine::Fonts::get(bold, size);
    if (!font) return 0.0f;
    const engine::TtfLibrary* ttf = engine::TtfLibrary::get();
    // Rendered in white because only the coverage in the alpha channel is used; `colour` comes in
    // when blending.
    SDL_Surface* glyphs =
        ttf ? ttf->renderBlended(font, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // In this format the fourth byte of a pixel is alpha whatever the machine's byte order, which
    // the loop below relies on.
    SDL_Surface* rgba = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (glyphs) SDL_FreeSurface(glyphs);
    if (!rgba) return 0.0f;
    const float width = static_cast<float>(rgba->w);
    // `x` is the left edge, middle or right edge of the text, depending on `align`. Centred on 100
    // with a width of 31, it starts at 84.5, rounded to 85.
    const int left = static_cast<int>(std::lround(align == TextAlign::Left     ? x
                                                  : align == TextAlign::Center ? x - width / 2.0f
                                                                               : x - width));
    const int top = static_cast<int>(std::lround(y));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Steps by pitch, in bytes, because a row may be padded beyond its visible pixels.
        const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col) {
            const std::uint8_t alpha = px[col * 4 + 3];
            if (alpha) paint_.blend(left + col, top + row, colour, alpha / 255.0f);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return width;
}

Plot ChartPainter::axes(const PixelRect& panel, const std::string& title, Axis x, Axis y) {
    constexpr int kXTicks = 8;
    constexpr int kYTicks = 5;
    // The ends move out to round numbers, so the outermost grid lines are the plot's edges.
    auto step = [](const Axis& a, int wanted) {
        // Counts get no step below 1: a span of 2 in 5 pieces would give 0.5 and is raised to 1.
        const double s = niceStep(a.hi - a.lo, wanted);
        return a.whole ? std::max(1.0, s) : s;
    };
    const double xStep = step(x, kXTicks);
    const double yStep = step(y, kYTicks);
    // An x axis from 3 to 47 has a step of 10 and becomes 0 to 50. The returned Plot carries these
    // widened ends, so data must be placed through it and not by the ends passed in.
    x.lo = std::floor(x.lo / xStep) * xStep;
    // At least one step wide, so that data with equal ends still gets an axis with a span.
    x.hi = std::max(x.lo + xStep, std::ceil(x.hi / xStep) * xStep);
    y.lo = std::floor(y.lo / yStep) * yStep;
    y.hi = std::max(y.lo + yStep, std::ceil(y.hi / yStep) * yStep);
    Plot plot{{panel.x + kLeftRoom, panel.y + kTopRoom, panel.w - kLeftRoom - kRightRoom,
               panel.h - kTopRoom - kBottomRoom},
              x,
              y};
    const PixelRect& a = plot.area;
    text(title, panel.x + kLeftRoom, panel.y + 4.0f, kTitleSize, kInk, TextAlign::Left, true);
    text(y.label, a.x, a.y - 26.0f, kLabelSize, kSoftInk, TextAlign::Left);
    text(x.label, a.x + a.w / 2.0f, a.y + a.h + 28.0f, kLabelSize, kSoftInk, TextAlign::Center);
    for (double v : ticks(y.lo, y.hi, yStep)) {
        const float py = plot.py(v);
        paint_.line({a.x, py}, {a.x + a.w, py}, 1.0f, kGrid);
        text(number(v), a.x - 8.0f, py - 8.0f, kTickSize, kSoftInk, TextAlign::Right);
    }
    for (double v : ticks(x.lo, x.hi, xStep)) {
        const float px = plot.px(v);
        paint_.line({px, a.y + a.h}, {px, a.y + a.h + 5.0f}, 1.0f, kAxis);
        text(number(v), px, a.y + a.h + 7.0f, kTickSize, kSoftInk, TextAlign::Center);
    }
    // Drawn after the grid, so that the lowest grid line does not cover the axis.
    paint_.line({a.x, a.y + a.h}, {a.x + a.w, a.y + a.h}, 1.5f, kAxis);
    paint_.line({a.x, a.y}, {a.x, a.y + a.h}, 1.5f, kAxis);
    return plot;
}

void ChartPainter::bars(const Plot& plot, const std::vector<Bar>& bars, engine::Color fill) {
    for (const Bar& b : bars) {
        if (b.height <= 0.0) continue;
        const float left = plot.px(b.x0);
        const float right = plot.px(b.x1);
        // A bar taller than the axis is cut at the plot's top edge. The width below has a minimum
        // of one pixel, so very narrow bars stay visible.
        const float top = plot.py(std::min(b.height, plot.y.hi));
        // A pixel of white between neighbours keeps the bars apart.
        paint_.fillRect(left + 0.5f, top, std::max(1.0f, right - left - 1.0f), plot.py(plot.y.lo) - top,
                        fill);
    }
}

void ChartPainter::polyline(const Plot& plot, const std::vector<std::pair<double, double>>& points,
                            engine::Color colour, float width) {
    for (std::size_t i = 1; i < points.size(); ++i)
        paint_.line({plot.px(points[i - 1].first), plot.py(points[i - 1].second)},
                    {plot.px(points[i].first), plot.py(points[i].second)}, width, colour);
    // Dots go on after the lines, so they cover the joints; a single point has no line and shows
    // only as its dot.
    for (const auto& [x, y] : points) paint_.fillCircle({plot.px(x), plot.py(y)}, width * 1.2f, colour);
}

void ChartPainter::mark(const Plot& plot, double value, bool vertical, const std::string& label,
                        engine::Color colour) {
    const PixelRect& a = plot.area;
    constexpr float kDash = 7.0f;
    const float at = vertical ? plot.px(value) : plot.py(value);
    const float length = vertical ? a.h : a.w;
    // Each pass moves on by a dash and an equal gap, and the last dash is cut at the plot's edge:
    // over 100 pixels it runs from 98 to 100.
    for (float s = 0.0f; s < length; s += 2.0f * kDash) {
        const float e = std::min(length, s + kDash);
        if (vertical)
            paint_.line({at, a.y + a.h - s}, {at, a.y + a.h - e}, 1.5f, colour);
        else
            paint_.line({a.x + s, at}, {a.x + e, at}, 1.5f, colour);
    }
    // On a white backing, so that a bar or line under the label does not hide it.
    const float x = vertical ? at + 4.0f : a.x + a.w - 4.0f;
    const float y = vertical ? a.y + 2.0f : at - 18.0f;
    const TextAlign align = vertical ? TextAlign::Left : TextAlign::Right;
    // This first call serves to measure the label: the backing needs its width and has to be
    // painted before the visible text.
    const float width = text(label, x, y, kTickSize, engine::Color::clear(), align);
    paint_.fillRect(vertical ? x - 2.0f : x - width - 2.0f, y, width + 4.0f, kTickSize + 4.0f,
                    engine::Color::white());
    text(label, x, y, kTickSize, colour, align);
}

// `error` is handed to both steps, and the file is not touched when encoding fails.
bool ChartPainter::savePng(const std::string& path, std::string& error) const {
    const std::optional<std::string> png = engine::encodePng(*picture_, error);
    return png && platform::writeWholeFile(path, *png, error);
}

} // namespace balance
