#pragma once

#include "engine/core/Component.hpp"

namespace sandbox {

/// Counts the trigger notifications its object receives (the sandbox's probe).
class TriggerCounter : public engine::Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;

    void onTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    void onTriggerStay2D(engine::Collider2D&) override { ++stays; }
    void onTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

} // namespace sandbox
