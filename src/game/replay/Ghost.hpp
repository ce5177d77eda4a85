#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "game/replay/GhostTrack.hpp"

#include <functional>
#include <optional>

namespace engine {
class SpriteRenderer;
}

namespace game {

class GroundStreamer;
class RunStage;

/// The ghost of the best jump: during a single-player jump a translucent silhouette of the hero flies along
/// a recorded track beside it, and a sign on the ground marks the metres that jump reached.
///
/// Its clock starts with every countdown: while the countdown runs it reads the countdown's `timer`, then it
/// goes on by the frame time, so it stands still with the game (a paused engine runs none of it). Each new
/// countdown asks `source` for the flown hero's track; without one, in two-player mode or with the setting
/// off there is no ghost and no sign. The silhouette fades out over `kFadeSeconds` past the track's last
/// sample and hides when the jump ends; the sign stays until the next countdown.
class Ghost : public engine::Component {
public:
    using TrackSource = std::function<std::optional<GhostTrack>(int hero)>;

    engine::Ref<RunStage> stage;
    /// Where the sign finds the ground.
    engine::Ref<GroundStreamer> ground;
    TrackSource source;
    /// On an object of its own, moved and turned as the track's main body; hidden while there is no ghost.
    engine::Ref<engine::SpriteRenderer> silhouette;
    /// The silhouette's look for a hero kind.
    std::function<engine::Sprite(int hero)> lookFor;
    /// The sign at the track's distance, its foot on the ground; hidden while there is no ghost.
    engine::Ref<engine::SpriteRenderer> marker;
    /// The sign's look for a distance in metres.
    std::function<engine::Sprite(int metres)> signFor;
    /// World x of 0 m; the controller's `meterUnit` turns metres into world units.
    float startLineX = 0.0f;
    /// How opaque the silhouette is.
    float alpha = 0.6f;

    static constexpr float kFadeSeconds = 0.5f;

    /// Seconds since the current countdown began, on the ghost's clock; 0 before any.
    float clock() const { return clock_; }
    /// The track being flown, if any.
    const std::optional<GhostTrack>& track() const { return track_; }

protected:
    void lateUpdate() override;

private:
    void begin();
    void fly();
    void placeMarker();

    std::optional<GhostTrack> track_;
    float clock_ = 0.0f;
    bool counting_ = false;
};

} // namespace game
