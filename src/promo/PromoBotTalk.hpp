#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

#include <vector>

namespace engine {
class Image;
}

namespace game {

/// Makes the promotion's character talk: spells of quickly changing mouth frames between silences with the
/// mouth at rest, all lengths drawn at random.
class PromoBotTalk : public engine::Component {
public:
    /// Index 0 rests; 1 to count - 2 are the talking frames (the last one is never shown). At least four.
    std::vector<engine::Sprite> talkSprites;
    float talkSpeedMin = 0.02f;
    float talkSpeedMax = 0.04f;
    float talkDurationMin = 1.0f;
    float talkDurationMax = 3.0f;
    float pauseDurationMin = 1.0f;
    float pauseDurationMax = 2.0f;

protected:
    void start() override;
    void update() override;

private:
    void show(int index);

    float pauseDuration = 0.0f;
    float talkSpeed = 0.0f;
    float talkDuration = 0.0f;
    bool pause = false;
    float timer = 0.0f;
    float talkTimer = 0.0f;
    engine::Ref<engine::Image> img;
    int sk = 0;
    int prevsk = 0;
};

} // namespace game
