// Hides the status panel once its message has shown long enough.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Text;
}

namespace game {

/// A status message inside a panel: once the text has shown for `howLong` seconds the panel hides. Whoever
/// shows a new message sets `timer` back to 0. An empty text never hides its panel.
class textAppear : public engine::Component {
public:
    float howLong = 1.0f;
    /// Seconds the current message has shown.
    float timer = 0.0f;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Text> text;
};

} // namespace game
