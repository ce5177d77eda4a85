#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The command line a web page's address asks for.
struct PageCommand {
    /// Options for the game's command line, in the query's order: "?autoplay&hero=0" gives "--autoplay",
    /// "--hero", "0".
    std::vector<std::string> arguments;
    /// One line per part of the query that was left out, saying why.
    std::vector<std::string> refused;
};

/// Reads the query string of the page's address ("?autoplay&run&hero=0&seed=7", with or without the "?"):
/// parts split on '&', names and values percent-decoded, '+' as a space. Only the options that choose what is
/// played and how are taken: switches (autoplay, run, headless) bare or "=1", the others with a value, which
/// the command line then checks, and promo-feed only as "off". Anything that names a file, a folder or an
/// address is refused, since anyone can send a link.
PageCommand pageCommand(std::string_view query);

} // namespace platform
