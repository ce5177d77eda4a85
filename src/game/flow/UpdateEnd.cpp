/*
 * Copies the static run record into the end window's readouts, then shows and settles the
 * challenges against the profile. Both happen in one go when the window is enabled, results first.
 * After that only the continue tap matters: it asks for an interstitial and starts the delayed
 * scene load.
 */
#include "game/flow/UpdateEnd.hpp"

#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/SceneIndex.hpp"
#include "profile/UpdateStats.hpp"
#include "profile/UserData.hpp"
#include "ui/ContinueTap.hpp"

namespace game {

namespace {

using SM = ScoreManager;

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

} // namespace

std::string UpdateEnd::hundredths(float value, const char* unit) {
    return UpdateStats::general(SM::hundredthsDown(value)) + unit;
}

engine::Sequence UpdateEnd::loadScene() {
    // Suspends the sequence instead of blocking, so frames keep running during the wait.
    co_await engine::waitSeconds(0.3f);
    engine().loadScene(kGameScene);
}

void UpdateEnd::onEnable() {
    showResults();
    evaluate();
}

void UpdateEnd::showResults() {
    setText(front, std::to_string(SM::frontflips));
    setText(back, std::to_string(SM::backflips));
    setText(hits, std::to_string(SM::hits));
    setText(rims, std::to_string(SM::rims));
    setText(air, hundredths(SM::longestair, "s"));
    setText(altitude, hundredths(SM::altitude, "m"));
    setText(distance, std::to_string(SM::distance) + "m");
    setText(coins, std::to_string(SM::coins));
    if (record) record->setActive(SM::newBest);
}

void UpdateEnd::evaluate() {
    UserData* profile = UserData::Instance.get();
    // Every slot is rendered before one is completed, because completing draws a new kind and the
    // window must show the one that was played.
    for (int slot = 1; slot <= challenges::kSlots; ++slot) {
        engine::GameObject* tick = slotEntry(ticks, slot);
        engine::Image* icon = slotEntry(icons, slot);
        if (tick) tick->setActive(false);
        if (icon) icon->sprite = notc;
        if (profile && ch)
            ch->render(*profile, slot, challenges::slotTexts(titles, descriptions, costs, slot), kRingsTitle);
    }
    // Without a profile or challenges the window still shows the results, with each tick hidden.
    if (!profile || !ch) return;
    // One slot after another: a later slot already sees the kinds drawn for earlier ones, and a kind drawn
    // now waits for the next run.
    for (int slot = 1; slot <= challenges::kSlots; ++slot) {
        if (!ch->met(*profile, profile->ch(slot))) continue;
        if (engine::Image* icon = slotEntry(icons, slot)) icon->sprite = completed;
        if (engine::GameObject* tick = slotEntry(ticks, slot)) tick->setActive(true);
        ch->complete(*profile, slot, engine().random(), max);
    }
}

void UpdateEnd::update() {
    // Acts on release for both edges, whereas PlaySingle already reacts to the space key going
    // down.
    if (!continueTap(*this, Edge::Up, Edge::Up)) return;
    Waterfall::showInterstitial();
    startSequence(loadScene());
}

} // namespace game
