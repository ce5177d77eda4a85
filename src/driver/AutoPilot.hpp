#pragma once

#include "engine/core/Input.hpp"
#include "engine/core/Math.hpp"

#include <functional>
#include <optional>

namespace driver {

/// What the bot sees of the jump each frame.
struct PilotView {
    bool controllerOn = false; ///< the hero controller runs
    bool inputOpen = false;    ///< the countdown has let input through
    bool partsFrozen = true;   ///< still in the ramp phase
    bool jumpOver = false;     ///< the end panel is up
    float x = 0.0f;            ///< main body's local x
    engine::Vec2 nose{1.0f, 0.0f};
    float energy = 0.0f;
    /// Gap between the rig's lowest point (as built) and the ground or hill under the main body.
    float clearance = 0.0f;
    float speed = 0.0f;
    bool paused = false; ///< game time stands still
};

/// The built-in player: feeds the same input a player would (the space key) from a simple policy. It lets the
/// ramp launch the hero, holds thrust while the nose points above the horizon (but not steeply up) and energy
/// lasts, and on the ground taps to jump off it (every tap also burns energy, so a jump always ends). A panel
/// or window that waits for a tap (the challenges, a turn, the end of a run, a match's result) gets one; when
/// a jump is over it waits a little and taps space, which leaves the end panel of a jump started directly.
/// While the game is paused it holds its hands still, so a paused jump goes on as if the pause had never
/// been; only an ad's close button, once it can be pressed, gets a click with the mouse.
class AutoPilot : public engine::InputSource {
public:
    using Eyes = std::function<std::optional<PilotView>()>;
    /// Whether a panel that waits for a tap is up.
    using PanelWatch = std::function<bool()>;
    /// Where an open ad's close button can be pressed, in screen pixels; nothing while there is none.
    using AdWatch = std::function<std::optional<engine::Vec2>()>;

    explicit AutoPilot(Eyes eyes, PanelWatch panelUp = {}, AdWatch adClose = {})
        : eyes_(std::move(eyes)), panelUp_(std::move(panelUp)), adClose_(std::move(adClose)) {}
    void poll(engine::InputState& next) override;
    /// Whether the last poll pressed or let go of an ad's close button: the mouse is the bot's this frame.
    bool closingAd() const { return adClick_ != AdClick::None; }

    /// The policy, one call per frame: whether to hold the press.
    bool wantsPress(const PilotView& view);

    /// Nose no lower than this below the horizon (sine of the angle) is worth thrusting: the rigs level
    /// themselves when let go, and thrust lifts the nose from there.
    static constexpr float kNoseUp = -0.25f;
    /// Nose steeper than this (sine of the angle): thrust would only climb, so the bot lets the hero arc
    /// over.
    static constexpr float kNoseSteep = 0.8f;
    /// Closer to the surface than this, the hero is taken to be on the ground.
    static constexpr float kGroundClearance = 0.6f;
    /// Slower than this anywhere, the hero is stuck and tries a jump.
    static constexpr float kStuckSpeed = 1.0f;
    /// A ground tap: frames held, then frames let go (letting go re-arms the jump).
    static constexpr int kTapHold = 12;
    static constexpr int kTapRest = 8;
    /// Frames the end panel shows before the bot asks for the next jump.
    static constexpr int kRestartDelay = 180;

private:
    Eyes eyes_;
    PanelWatch panelUp_;
    AdWatch adClose_;
    enum class AdClick { None, Pressed, Released };
    AdClick adClick_ = AdClick::None;
    int tapPhase_ = 0;
    int panelFrames_ = 0;
    int overFrames_ = 0;
};

} // namespace driver
