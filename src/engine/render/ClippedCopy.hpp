#pragma once

#include <SDL.h>
#include <cstdint>

namespace engine {

class KeptCopies;

/// Copies `src` of `texture` onto `dst` like `SDL_RenderCopyExF` (turned `angle` degrees clockwise about
/// `center`, relative to `dst`'s corner; mirrored by `flip`), with the texture's colour and alpha mod, kept
/// to a `viewW` x `viewH` view. A quad wholly outside the view is skipped and an upright, unmirrored one
/// takes the plain copy. A quad larger than the view is drawn as two textured triangles, which touch only the
/// pixels in view: the software renderer copies a turned quad, or a scaled one that crosses the view's edge,
/// through a scratch surface the size of the whole quad, gigabytes for a sky stretched over a big window.
/// With `kept`, quads no larger than the view go through it (`version` is the texture's, changing with its
/// pixels).
void copyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                 double angle, SDL_FPoint center, SDL_RendererFlip flip, float viewW, float viewH,
                 KeptCopies* kept = nullptr, std::uint64_t version = 0);

} // namespace engine
