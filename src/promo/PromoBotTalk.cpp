/*
 * Alternates talking and silence using two clocks: one times the current spell or silence, the
 * other the current mouth frame.
 */
#include "promo/PromoBotTalk.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"

namespace game {

namespace {

// Too few frames to pick a new one different from the last: the character keeps its mouth at rest.
constexpr int kFewestSprites = 4;

} // namespace

void PromoBotTalk::start() {
    img = getComponent<engine::Image>();
}

void PromoBotTalk::show(int index) {
    if (engine::Image* own = img.get()) own->sprite = talkSprites[static_cast<std::size_t>(index)];
}

// All durations start at 0, so the first update ends its spell at once, draws real lengths and
// begins with a silence.
void PromoBotTalk::update() {
    if (static_cast<int>(talkSprites.size()) < kFewestSprites) return;
    engine::Random& random = engine::Random::global();
    const float dt = engine::Time::deltaTime();
    timer += dt;
    if (pause) {
        if (timer >= pauseDuration) {
            timer = 0.0f;
            pause = false;
        }
        return;
    }
    talkTimer += dt;
    // The upper bound is exclusive: four sprites give frames 1 and 2. Redrawing until the frame
    // differs needs at least two choices, or the loop would never end.
    if (talkTimer >= talkSpeed) {
        talkTimer = 0.0f;
        talkSpeed = random.range(talkSpeedMin, talkSpeedMax);
        while (sk == prevsk) sk = random.range(1, static_cast<int>(talkSprites.size()) - 1);
        prevsk = sk;
        show(sk);
    }
    if (timer >= talkDuration) {
        timer = 0.0f;
        talkTimer = 0.0f;
        pause = true;
        talkSpeed = random.range(talkSpeedMin, talkSpeedMax);
        talkDuration = random.range(talkDurationMin, talkDurationMax);
        pauseDuration = random.range(pauseDurationMin, pauseDurationMax);
        // Runs after any frame change above, so the silence begins with the mouth at rest.
        show(0);
    }
}

} // namespace game
