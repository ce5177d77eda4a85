#pragma once

#include <vector>

namespace engine {

/// One piece of a repeating texture along one axis: the part [from, to) of the quad (0..1) shows texels
/// [texelFrom, texelTo) of one copy of the texture.
struct TileSpan {
    float from = 0.0f;
    float to = 0.0f;
    int texelFrom = 0;
    int texelTo = 0;
};

/// Splits a quad that shows texture coordinates [offset, offset + repeats) of a texture `texels` wide into
/// pieces that each lie within one copy. Any offset works, negative included: the copy is found with a true
/// modulo. Pieces cover whole texels, so where the quad's ends cut a texel the first and last piece reach
/// past 0 or 1 by less than one texel; the drawer clips them.
std::vector<TileSpan> tileSpans(float offset, float repeats, int texels);

} // namespace engine
