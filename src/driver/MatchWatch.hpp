#pragma once

#include "engine/core/Ref.hpp"

#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace driver {

/// Notices every two-player match that reaches its result window in the running game scene and sums it up
/// in one line of JSON: the mode, both players' jumps, the duels won (trial) or the totals (marathon), and
/// the verdict as the window shows it.
class MatchWatch {
public:
    /// Call after every frame: the summary of a match whose result window opened in it.
    std::optional<std::string> afterFrame(engine::Engine& engine);
    long finished() const { return finished_; }

    /// The summary of the match in the run record, with the window's `verdict`.
    static std::string summary(const std::string& verdict);

private:
    engine::Ref<engine::GameObject> window_;
    bool shown_ = false;
    long finished_ = 0;
};

} // namespace driver
