/*
 * Simulates puffs in world space on the CPU and holds them in one vector for others to read. Each
 * update ages and moves the living particles, removes the expired ones, then turns elapsed time
 * into new spawns through a fractional debt. Timed emission and manual bursts share one spawn
 * routine, so both obey the same cap. Size and colour are not stored but derived from age when
 * asked.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A soft round puff: opaque white in the middle fading smoothly to nothing at the rim.
const Sprite& defaultPuff() {
    static const Sprite puff = [] {
        constexpr int kSize = 64;
        auto tex = Texture::create(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Samples at pixel centres, so the puff is symmetric: x = 0 gives -0.984 and x =
                // 63 gives 0.984.
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                float r = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
                float a = (1.0f - r * r) * (1.0f - r * r);
                tex->setPixel(x, y, {1.0f, 1.0f, 1.0f, a});
            }
        }
        return Sprite(tex, "particle-puff", static_cast<float>(kSize));
    }();
    return puff;
}

} // namespace

void ParticleSystem::awake() {
    // Its own numbers, so smoke never shifts the game's random sequence.
    random_.setSeed(engine().nextStreamSeed());
    if (!sprite) sprite = defaultPuff();
}

void ParticleSystem::setEmissionRate(float perSecond) {
    emissionRate_ = std::max(perSecond, 0.0f);
    // Drops the leftover fraction, so a later restart begins from zero.
    if (emissionRate_ == 0.0f) emitDebt_ = 0.0f;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleSystem::clear() {
    particles_.clear();
    emitDebt_ = 0.0f;
}

void ParticleSystem::spawnOne() {
    // At the cap the request is dropped, not queued, so no backlog bursts out later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    p.position = transform().position().xy();
    float angle = transform().rotation() + random_.range(-spreadDegrees, spreadDegrees);
    float jitter = 1.0f + random_.range(-randomness, randomness);
    p.velocity = direction.normalized().rotated(angle) * (startSpeed * jitter);
    // The floor keeps the division by lifetime in sizeOf and colorOf away from zero.
    p.lifetime = std::max(lifetime * (1.0f + random_.range(-randomness, randomness)), 0.01f);
    p.spin = random_.range(0.0f, 360.0f);
    p.spinSpeed = random_.range(-90.0f, 90.0f);
    particles_.push_back(p);
}

void ParticleSystem::update() {
    float dt = engine().timeState().deltaTime; // its own engine, even while another one is current
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.spin += p.spinSpeed * dt;
    }
    // Expired particles go before spawning, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    emitDebt_ += emissionRate_ * dt;
    // At 10 per second and 0.016 s frames the debt grows by 0.16, so the seventh frame reaches
    // 1.12, spawns one and carries 0.12 over.
    while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        spawnOne();
    }
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return lerp(startSize, endSize, clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

Color ParticleSystem::colorOf(const Particle& p) const {
    return lerp(startColor, endColor, clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

} // namespace engine
