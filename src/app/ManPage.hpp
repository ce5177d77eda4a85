#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace app {

/// rampflight(6) in roff, its options read from the same declarations as `--help`.
std::string manPage(const CLI::App& cli);

} // namespace app
