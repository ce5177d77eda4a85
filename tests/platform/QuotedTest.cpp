/*
 * Checks that text is shown between single quotes with control and non-ASCII bytes as \x and two
 * hex digits, and with quotes and backslashes escaped.
 */
#include "platform/Quoted.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Quoted, PrintableAsciiStaysAndEveryOtherByteIsEscaped) {
    // The explicit length 7 keeps the zero byte inside the string.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Play", "'Play'"},
        {"", "''"},
        {"it's a\\b", R"('it\'s a\\b')"},
        {"\x1b[2J\x1b]0;title\x07", R"('\x1b[2J\x1b]0;title\x07')"},
        {"tab\there\nnew\r", R"('tab\x09here\x0anew\x0d')"},
        {std::string("nul\0end", 7), R"('nul\x00end')"},
        {"del\x7f c1\xc2\x9b \xe9t\xc3\xa9", R"('del\x7f c1\xc2\x9b \xe9t\xc3\xa9')"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::quoted(c.text), c.shown) << c.shown;
}

} // namespace
