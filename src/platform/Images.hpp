#pragma once

#include "platform/Web.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Width and height from a PNG or JPEG header, read without decoding; none for anything else.
struct ImageSize {
    int width = 0;
    int height = 0;
};
std::optional<ImageSize> imageSize(std::string_view bytes);

/// Decodes a downloaded PNG or JPEG into a texture. Another format, a damaged file or a picture of more than
/// `maxPixels` pixels is an error; the size is checked before decoding, so a small file claiming a huge
/// picture costs nothing.
WebImage decodeImage(std::string_view bytes, int maxPixels);

} // namespace platform
