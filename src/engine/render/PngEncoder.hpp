#pragma once

#include <SDL.h>
#include <optional>
#include <string>

namespace engine {

class Texture;

/// The PNG file of a surface's pixels, made in memory with the lazily loaded SDL2_image, so that whoever
/// writes it can check every byte went out (SDL_image's own file writer ignores failed writes). None, with
/// `error` set, when SDL2_image is unavailable or the encoding fails.
std::optional<std::string> encodePng(SDL_Surface& surface, std::string& error);

/// The same for a texture's RGBA pixels; a blank texture (a run that paints nothing) is an error.
std::optional<std::string> encodePng(const Texture& picture, std::string& error);

} // namespace engine
