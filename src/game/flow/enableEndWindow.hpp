#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"

#include <vector>

namespace game {

class Energy;

/// On the end manager, enabled when a hero's jump is over: zooms the camera in for `delay`
/// seconds, then opens what comes next - the end window in single player, the match result window after
/// the sixth two-player jump, or else the next two-player turn: the world and the hero are put back as they
/// were at the start and the turn panel opens.
class enableEndWindow : public engine::Component {
public:
    float delay = 2.0f;
    /// Orthographic size units per second.
    float zoomSpeed = 4.0f;
    /// The zoom closes in no further than the view of a resting hero: two seconds of it from there went past
    /// zero, which turned the world inside out behind the end window and lost the hero, and any closer the
    /// hero no longer fits beside the window.
    float closestSize = 3.3f;
    // Scene data.
    engine::Ref<engine::GameObject> endWindow;
    /// The two-player turn panel.
    engine::Ref<engine::GameObject> multi;
    /// The two-player match result window.
    engine::Ref<engine::GameObject> gameOver;
    engine::Ref<engine::GameObject> ingame;
    /// Hidden while the zoom runs.
    engine::Ref<engine::GameObject> ex;
    engine::Ref<Energy> bar;

    // Where the next turn puts the camera.
    static constexpr engine::Vec3 kCameraStart{-18.0f, 5.312f, -22.4f};
    static constexpr float kCameraStartSize = 3.3f;

    /// Switches on whenever `jumpEnded` fires, for as long as this component lives.
    void listen(engine::Signal<>& jumpEnded);

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    /// Everything the last jump moved goes back for the next player's jump.
    void nextTurn();

    float timer = 0.0f;
    std::vector<engine::Connection> jumpsEnded;
};

} // namespace game
