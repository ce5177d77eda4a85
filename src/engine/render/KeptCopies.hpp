#pragma once

#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

/// Scaled and turned copies that repeat from frame to frame (the HUD's panels, ramp boards on a curve), each
/// made once into a texture of its own and then copied at its own size. SDL's software renderer scales a
/// blended copy into a scratch surface before blending it, and turns one by scaling, turning and blending
/// through fresh surfaces: a turned ramp board costs about ten times an upright copy of its size. The kept
/// texture holds the very pixels SDL made, cut to those that show, so the frame is the same to the bit.
/// A copy is kept once it has been drawn in two frames in a row (or twice in one), so copies that change
/// every frame never pay for keeping; kept copies unused for a frame are dropped.
class KeptCopies {
public:
    explicit KeptCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~KeptCopies();
    KeptCopies(const KeptCopies&) = delete;
    KeptCopies& operator=(const KeptCopies&) = delete;

    /// Draws as `SDL_RenderCopyF(renderer, texture, &src, &dst)` does; `version` changes whenever the
    /// texture's pixels do.
    void copy(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, const SDL_FRect& dst);
    /// Draws as `SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, &center, flip)` does.
    void copyEx(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, const SDL_FRect& dst,
                double angle, SDL_FPoint center, SDL_RendererFlip flip);
    /// Drops the copies not drawn since the last call.
    void endFrame();
    std::size_t kept() const;

    /// Most pixels of kept copies at once (about 8 MB).
    static constexpr long kMaxPixels = 2'000'000;

private:
    /// What the pixels depend on: the texture and its part, the size SDL truncates the quad to, and for a
    /// turn the angle, the pivot in the quad and the mirroring; where the quad lies only shifts the result by
    /// whole pixels.
    using Key = std::tuple<SDL_Texture*, std::uint64_t, int, int, int, int, int, int, bool, double, float,
                           float, int>;
    struct Entry {
        SDL_Texture* kept = nullptr;
        /// The pixels that show within `kept`, and where the quad's top-left corner was when they were made.
        SDL_Rect box{};
        SDL_Point origin{};
        long lastUsed = 0;
    };
    struct Copy {
        SDL_Texture* texture;
        const SDL_Rect& src;
        const SDL_FRect& dst;
        bool turned;
        double angle;
        SDL_FPoint center;
        SDL_RendererFlip flip;
    };

    void draw(std::uint64_t version, const Copy& c);
    /// As SDL draws it.
    void drawStraight(const Copy& c) const;
    bool keep(Entry& e, const Copy& c);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    long frame_ = 1;
    long pixels_ = 0;
};

} // namespace engine
