#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Sprite.hpp"

#include <vector>

namespace engine {

/// Emits simple particles from its object's position in world space: each lives `lifetime` seconds, flies off
/// at `startSpeed` within `spreadDegrees` of `direction` (turned with the object), feels `gravity`, and goes
/// from `startSize`/`startColor` to `endSize`/`endColor` over its life. Simulated in `update` with its own
/// generator, so particles never change the engine's random sequence; drawn by the renderer among the sprites
/// by `sortingOrder`.
/// The default look is soft grey smoke.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float spin = 0.0f; ///< degrees
        float spinSpeed = 0.0f;
    };

    float lifetime = 1.2f;
    float startSpeed = 1.5f;
    /// Fraction by which a particle's lifetime and speed vary (0 keeps them exact).
    float randomness = 0.3f;
    Vec2 direction{0.0f, 1.0f};
    float spreadDegrees = 25.0f;
    Vec2 gravity{0.0f, 0.3f};
    float startSize = 0.3f; ///< world units
    float endSize = 1.1f;
    Color startColor = Color::rgb(230, 230, 230, 200);
    Color endColor = Color::rgb(160, 160, 170, 0);
    int maxParticles = 300;
    int sortingOrder = 0;
    /// Drawn for every particle; a soft round puff when empty.
    Sprite sprite;

    /// Particles per second; 0 stops new ones while the living ones fade out.
    void setEmissionRate(float perSecond);
    float emissionRate() const { return emissionRate_; }
    /// Adds `count` particles at once.
    void emit(int count);
    void clear();

    const std::vector<Particle>& particles() const { return particles_; }
    /// Size and colour of a particle at its current age.
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

protected:
    void awake() override;
    void update() override;

private:
    void spawnOne();

    float emissionRate_ = 10.0f;
    float emitDebt_ = 0.0f;
    Random random_;
    std::vector<Particle> particles_;
};

} // namespace engine
