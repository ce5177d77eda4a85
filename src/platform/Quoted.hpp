#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Text from outside (a script's words, a file's fields) in single quotes, fit to print on a terminal:
/// printable ASCII stays as it is; every other byte, the quote and the backslash are written as escapes
/// ("\x1b", "\'", "\\"), so no escape sequence in the text ever reaches the terminal raw.
std::string quoted(std::string_view text);

} // namespace platform
