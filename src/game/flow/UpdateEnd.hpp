// Fills the single-player end window with the run's results and challenges.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "game/flow/challenges.hpp"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// The single-player end window. Each time it opens it shows the run's results and the three challenges
/// the run was played with, then tests them slot by slot and completes the met ones (each completion pays,
/// draws the slot a new kind and saves); the texts keep showing the challenges that were played. A tap then
/// asks for an interstitial and reloads the game scene 0.3 s later.
class UpdateEnd : public engine::Component {
public:
    // The eight readouts (scene data).
    engine::Ref<engine::Text> distance;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> front;
    engine::Ref<engine::Text> back;
    engine::Ref<engine::Text> hits;
    engine::Ref<engine::Text> rims;
    engine::Ref<engine::Text> air;
    engine::Ref<engine::Text> altitude;
    // Per challenge slot, index slot minus 1 (scene data).
    challenges::TextList titles;
    challenges::TextList descriptions;
    challenges::TextList costs;
    /// A check mark per slot, shown when the slot was met.
    std::vector<engine::Ref<engine::GameObject>> ticks;
    std::vector<engine::Ref<engine::Image>> icons;
    engine::Sprite completed;
    engine::Sprite notc;
    engine::Ref<challenges> ch;
    /// Shown when the jump flew further than the profile's longest before it (not when it only equals it);
    /// optional.
    engine::Ref<engine::GameObject> record;

    /// Kind 3's title in this window.
    static constexpr char kRingsTitle[] = "RINGS CHALLENGE";

    /// The air time and altitude readouts: hundredths cut off, general format, then `unit`: 3.456 → "3.45s".
    static std::string hundredths(float value, const char* unit);

    /// Waits 0.3 s, then reloads the game scene.
    engine::Sequence loadScene();

protected:
    void onEnable() override;
    void update() override;

private:
    void showResults();
    void evaluate();

    /// Number of challenge kinds a new one is drawn from.
    int max = 9;
};

} // namespace game
