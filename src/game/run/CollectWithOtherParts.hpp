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
    /// The status panel; its child 1 holds the status text.
    engine::Ref<engine::GameObject> status;

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void start() override;

private:
    /// Found when the part starts (the trigger hook finds them itself if it comes first).
    void findParts();

    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> sounds;
    /// The hero controller on the rig's main body (group child 0).
    engine::Ref<GiraffeControl> gir;
};

} // namespace game
