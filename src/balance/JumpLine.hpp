#pragma once

#include "game/run/JumpSummary.hpp"

#include <optional>
#include <string>

namespace balance {

/// Reads back the summary line a headless jump prints.
class JumpLine {
public:
    /// The jump of one JSON line; none when the line is not a jump summary (not JSON, a field missing or of
    /// the wrong type).
    static std::optional<game::JumpSummary> parse(const std::string& line);
    /// The first line of `out` that is a jump summary, and that line's text.
    static std::optional<game::JumpSummary> firstIn(const std::string& out, std::string* text = nullptr);
};

} // namespace balance
