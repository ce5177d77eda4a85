#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace platform {

/// Holds a house ad's close button back for `seconds`, counting down on its caption
/// ("Close in 3"), then lets it be pressed. It counts real frame time, since the ad pauses the game.
class HouseAdTimer : public engine::Component {
public:
    float seconds = 3.0f;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> caption;
    std::string waitText = "Close in ";
    std::string readyText = "Close";

    float elapsed() const { return elapsed_; }
    bool done() const { return elapsed_ >= seconds; }

protected:
    void awake() override {
        setRunsWhilePaused(true);
        refresh();
    }
    void update() override;

private:
    void refresh();
    float elapsed_ = 0.0f;
};

} // namespace platform
