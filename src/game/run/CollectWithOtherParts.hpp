#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class GiraffeControl;

/// On the hero's other body parts: a coin or boost the part touches is collected just as the main body would,
/// also before the hero has passed the first metre.
class CollectWithOtherParts : public engine::Component {
public:
    /// The status panel and its text.
    engine::Ref<engine::GameObject> status;
    engine::Ref<engine::Text> statusText;
    /// The hero controller on the rig's main body.
    engine::Ref<GiraffeControl> gir;

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void start() override;

private:
    /// The sound object outlives scene loads (a reload's own copy removes itself), so it is found, not
    /// handed over by the builder.
    engine::Ref<engine::GameObject> sounds;
};

} // namespace game
