#include "game/replay/Ghost.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "game/world/GroundStreamer.hpp"
#include "ui/Settings.hpp"

#include <algorithm>

namespace game {

namespace {

void show(engine::SpriteRenderer* renderer, bool on) {
    if (renderer) renderer->gameObject().setActive(on);
}

/// The sign's foot sits a little into the ground, under the turf, like the distance signs.
constexpr float kSignSink = 0.1f;
/// The lowest the main body rides over the ground: about where it is when a hero lies on it.
constexpr float kRideAbove = 1.0f;

} // namespace

void Ghost::lateUpdate() {
    // After every update, so the countdown's timer already counts this frame.
    const RunStage* s = stage.get();
    const counter* countdown = s ? s->countdown.get() : nullptr;
    const bool counting = countdown && countdown->enabled();
    if (counting && !counting_) begin();
    if (counting) {
        clock_ = countdown->timer;
    } else if (track_) {
        clock_ += engine::Time::deltaTime();
    }
    counting_ = counting;
    if (track_) fly();
}

void Ghost::begin() {
    track_.reset();
    clock_ = 0.0f;
    const RunStage* s = stage.get();
    const bool single = ScoreManager::multi == 0;
    if (s && s->hero() && single && source && Settings::current().ghost) {
        std::optional<GhostTrack> asked = source(s->heroKind());
        if (asked && !asked->samples.empty()) track_ = std::move(asked);
    }
    if (engine::SpriteRenderer* body = silhouette.get(); body && track_ && lookFor)
        body->sprite = lookFor(s->heroKind());
    show(silhouette.get(), track_.has_value());
    placeMarker();
}

void Ghost::placeMarker() {
    engine::SpriteRenderer* sign = marker.get();
    if (!sign) return;
    const RunStage* s = stage.get();
    const GiraffeControl* control = s ? s->controller() : nullptr;
    const GroundStreamer* streamer = ground.get();
    const bool shown = track_ && control && control->meterUnit > 0.0f && streamer;
    show(sign, shown);
    if (!shown) return;
    const float x = startLineX + static_cast<float>(track_->distance) / control->meterUnit;
    sign->gameObject().transform().setPosition({x, streamer->terrain().surfaceHeight(x) - kSignSink, 0.0f});
    if (signFor) sign->sprite = signFor(track_->distance);
}

void Ghost::fly() {
    engine::SpriteRenderer* body = silhouette.get();
    const RunStage* s = stage.get();
    if (!body) return;
    const float past = clock_ - track_->samples.back().t;
    const float fade = past > 0.0f ? 1.0f - past / kFadeSeconds : 1.0f;
    if (fade <= 0.0f || (s && s->jumpOver())) {
        show(body, false);
        return;
    }
    const PoseSample pose = *track_->at(clock_);
    // The track was flown over another world's hills: where this ground is higher, the ghost rides over it
    // instead of sinking into it.
    float y = pose.y;
    if (const GroundStreamer* streamer = ground.get())
        y = std::max(y, streamer->terrain().surfaceHeight(pose.x) + kRideAbove);
    engine::Transform& t = body->gameObject().transform();
    t.setPosition({pose.x, y, t.position().z});
    t.setRotation(pose.angle);
    body->color = {1.0f, 1.0f, 1.0f, alpha * fade};
}

} // namespace game
