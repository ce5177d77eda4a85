#include "engine/render/Tiling.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<TileSpan> tileSpans(float offset, float repeats, int texels) {
    std::vector<TileSpan> out;
    if (texels <= 0 || !(repeats > 0.0f) || !std::isfinite(offset)) return out;
    // Work in texels from the start of the copy that holds `offset`; keeps large offsets precise.
    double n = texels;
    double start = static_cast<double>(offset) - std::floor(static_cast<double>(offset));
    double end = start + static_cast<double>(repeats);
    double u = start;
    while (u < end - 1e-9) {
        double copy = std::floor(u);
        double next = std::min(copy + 1.0, end);
        if (next <= u) break;
        TileSpan s;
        s.texelFrom = std::clamp(static_cast<int>(std::floor((u - copy) * n + 1e-6)), 0, texels - 1);
        s.texelTo =
            std::clamp(static_cast<int>(std::ceil((next - copy) * n - 1e-6)), s.texelFrom + 1, texels);
        // The piece covers whole texels, so it maps them without stretching; at the quad's ends that reaches
        // a little past it.
        s.from = static_cast<float>((copy + s.texelFrom / n - start) / repeats);
        s.to = static_cast<float>((copy + s.texelTo / n - start) / repeats);
        out.push_back(s);
        u = next;
    }
    return out;
}

} // namespace engine
