#pragma once

#include <string_view>

namespace game {

/// Follows the hero through a rim from the enters and exits of the rim's two side triggers: a rim counts when
/// the hero leaves it on the side away from the one it came in by.
class RimPassage {
public:
    /// The hero touched an object of this name.
    void enter(std::string_view name);
    /// The hero left an object of this name; true when that completed a passage.
    bool exit(std::string_view name);

private:
    bool rimRight = false;
    bool rimLeft = false;
    /// Direction of the current passage: true when entered from the left.
    bool toRight = false;
};

} // namespace game
