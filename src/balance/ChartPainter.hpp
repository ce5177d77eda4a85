#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Texture.hpp"

#include <string>
#include <utility>
#include <vector>

namespace balance {

/// A rectangle in pixels, origin at the top-left.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

/// One axis of a plot: its label and the values at its ends.
struct Axis {
    std::string label;
    double lo = 0.0;
    double hi = 1.0;
    /// Counts: numbered at whole values only.
    bool whole = false;
};

/// Where a plot's values land on the picture.
struct Plot {
    PixelRect area;
    Axis x;
    Axis y;
    float px(double value) const;
    float py(double value) const;
};

/// One bar of a histogram or bar chart, from x0 to x1 and from 0 up to `height`.
struct Bar {
    double x0 = 0.0;
    double x1 = 0.0;
    double height = 0.0;
};

enum class TextAlign { Left, Center, Right };

/// Paints flat charts into a picture with the game's own painter and font and saves them as PNG: a white
/// ground, light grid lines at round numbers, numbered axes with labels, bars, lines and marked levels.
class ChartPainter {
public:
    /// Titles and text.
    static constexpr engine::Color kInk = engine::Color::rgb(40, 44, 52);

    ChartPainter(int width, int height);

    /// Frames a plot inside `panel`: its title above, the y label over the y axis, the x label below,
    /// grid lines and numbers at round values. The axes' ends are widened to round values.
    Plot axes(const PixelRect& panel, const std::string& title, Axis x, Axis y);
    void bars(const Plot& plot, const std::vector<Bar>& bars, engine::Color fill);
    void polyline(const Plot& plot, const std::vector<std::pair<double, double>>& points,
                  engine::Color colour, float width);
    /// A dashed line across the plot at `value` of the y axis (or of the x axis when `vertical`), labelled at
    /// its end.
    void mark(const Plot& plot, double value, bool vertical, const std::string& label, engine::Color colour);
    /// Text with its top at `y`; returns its width in pixels (0 without a font).
    float text(const std::string& line, float x, float y, int size, engine::Color colour,
               TextAlign align = TextAlign::Left, bool bold = false);
    /// Writes the picture; false and a reason on failure.
    bool savePng(const std::string& path, std::string& error) const;

    /// A round step that cuts `span` into about `wanted` pieces: 1, 2 or 5 times a power of ten.
    static double niceStep(double span, int wanted);
    /// The multiples of `step` from lo to hi.
    static std::vector<double> ticks(double lo, double hi, double step);
    /// A number as a tick or table shows it: at most two decimals, none when whole.
    static std::string number(double value);

    const engine::Texture& picture() const { return *picture_; }

private:
    std::shared_ptr<engine::Texture> picture_;
    engine::Painter paint_;
};

} // namespace balance
