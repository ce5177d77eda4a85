#pragma once

#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

/// Turned or mirrored sprites that hold still on screen (ramp boards on a curve), each turned once into a
/// texture of its own and then copied upright. SDL's software renderer turns a sprite by scaling a copy of
/// it, turning that copy and blending it, with fresh surfaces on every draw: about ten times the cost of an
/// upright copy of the same size. The kept texture holds the very pixels that turn made, so the frame is
/// the same to the bit. A turn is kept once it has been drawn in two frames in a row (or twice in one),
/// so sprites that turn every frame never pay for keeping; kept turns unused for a frame are dropped.
class TurnedSprites {
public:
    explicit TurnedSprites(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedSprites();
    TurnedSprites(const TurnedSprites&) = delete;
    TurnedSprites& operator=(const TurnedSprites&) = delete;

    /// Draws as `SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, &center, flip)` does; `version`
    /// changes whenever the texture's pixels do. The texture must blend (`SDL_BLENDMODE_BLEND`), else it
    /// is drawn straight.
    void draw(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, const SDL_FRect& dst,
              double angle, SDL_FPoint center, SDL_RendererFlip flip);
    /// Drops the turns not drawn since the last call.
    void endFrame();
    std::size_t kept() const;

    /// Most pixels of kept turns at once (about 8 MB).
    static constexpr long kMaxPixels = 2'000'000;

private:
    /// What the turned pixels depend on: SDL truncates the quad's size to whole pixels and turns about the
    /// pivot in the quad; where the quad lies only shifts the result by whole pixels.
    using Key =
        std::tuple<SDL_Texture*, std::uint64_t, int, int, int, int, int, int, double, float, float, int>;
    struct Entry {
        SDL_Texture* turned = nullptr;
        /// The turned pixels within `turned`, and where the quad's top-left corner was when they were made.
        SDL_Rect box{};
        SDL_Point origin{};
        long lastUsed = 0;
    };

    bool keep(Entry& e, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_FPoint center, SDL_RendererFlip flip);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    long frame_ = 1;
    long pixels_ = 0;
};

} // namespace engine
