#pragma once

#include "engine/core/Ref.hpp"
#include "game/flow/challenges.hpp"

#include <array>

namespace engine {
class GameObject;
}

namespace scenes {

/// Three challenge cards side by side, slot 1 on the left: each with its title, description and reward
/// beside a coin.
struct ChallengeCards {
    std::array<engine::Ref<engine::GameObject>, 3> cards;
    game::challenges::TextList titles;
    game::challenges::TextList descriptions;
    game::challenges::TextList costs;
};

/// Builds the cards in a row centred `y` canvas units above the middle of `parent`.
ChallengeCards buildChallengeCards(engine::GameObject& parent, float y);

} // namespace scenes
