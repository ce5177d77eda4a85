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
        s.from = static_cast<float>((u - start) / repeats);
        s.to = static_cast<float>((next - start) / repeats);
        s.texelFrom = static_cast<int>(std::floor((u - copy) * n + 1e-6));
        s.texelTo = static_cast<int>(std::ceil((next - copy) * n - 1e-6));
        s.texelFrom = std::clamp(s.texelFrom, 0, texels - 1);
        s.texelTo = std::clamp(s.texelTo, s.texelFrom + 1, texels);
        out.push_back(s);
        u = next;
    }
    return out;
}

} // namespace engine
