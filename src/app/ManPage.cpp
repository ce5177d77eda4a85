/*
 * Builds the manual page as one string: fixed roff sections are streamed around a loop that writes
 * an entry for each option of the parser that is not hidden. Text taken from the parser goes
 * through the escaping helper, while the fixed sections carry their requests and escapes by hand,
 * so words added to them must already be valid roff.
 */
#include "app/ManPage.hpp"

#include <sstream>

namespace app {

namespace {

/// Text as roff prints it: backslashes and dashes spelt out, no line taken for a request.
std::string roff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // A backslash starts an escape in roff and a bare dash may be set as a typographic hyphen,
        // so `--jumps` comes out as `\-\-jumps`.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // A dot or an apostrophe opens a request only at the start of a line; the zero-width `\&`
    // before it makes it plain text, so `.5` becomes `\&.5`. This comes after the loop, which
    // would otherwise escape the added backslash.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

} // namespace

std::string manPage(const CLI::App& cli) {
    std::ostringstream m;
    m << ".TH RAMPFLIGHT 6 \"" << RAMPFLIGHT_RELEASE_DATE << "\" \"rampflight " << RAMPFLIGHT_VERSION
      << "\" \"Games\"\n"
      << ".SH NAME\nrampflight \\- ride the ramp with an animal and fly it as far as it will go\n"
      << ".SH SYNOPSIS\n.B rampflight\n[\\fIOPTIONS\\fR]\n"
      << ".SH DESCRIPTION\n"
      << "A 2D physics arcade game. Pick an animal (giraffe, rhino, pug or croco), ride it down the launch "
         "ramp and fly it as far as it will go: hold the left mouse button, the space key, a finger or a "
         "controller's A to thrust while the energy lasts, collect coins and boosts, and fly through rims to "
         "refill energy.\n.PP\n"
      << "With no option the game opens its menu in a window; with no display it says so and the built\\-in "
         "bot plays one jump headless. Headless, every finished jump prints a one\\-line JSON summary on "
         "standard output; messages go to standard error.\n"
      << ".SH OPTIONS\n";
    for (const CLI::Option* option : cli.get_options()) {
        if (option->get_group().empty()) continue; // hidden
        m << ".TP\n.B " << roff(option->get_name(false, true));
        const std::string type = option->get_type_name();
        if (!type.empty() && option->get_type_size() != 0) m << " \\fI" << roff(type) << "\\fR";
        m << "\n" << roff(option->get_description());
        // The line is still open here, so the needed options end the description's own paragraph.
        for (const CLI::Option* needed : option->get_needs())
            m << " (needs " << roff(needed->get_name(false, true)) << ")";
        m << "\n";
    }
    // The parser's footer is the body of this section, so it has to stay the text about exit
    // codes.
    m << ".SH EXIT STATUS\n"
      << roff(cli.get_footer()) << "\n"
      << ".SH ENVIRONMENT\n"
      << "RAMPFLIGHT_GDPR, RAMPFLIGHT_CONSENT, RAMPFLIGHT_ADS, RAMPFLIGHT_SERVICES, RAMPFLIGHT_PROMO_FEED "
         "and "
         "RAMPFLIGHT_LINKS stand in for the options of the same names when those are not given. "
         "XDG_DATA_HOME places the data folder.\n"
      << ".SH FILES\n"
      << ".TP\n.I $XDG_DATA_HOME/rampflight\n"
      << "The profile, preferences, replays, analytics log and local achievements (else "
         "\\fI~/.local/share/rampflight\\fR, or the folder of \\fB\\-\\-data\\-dir\\fR).\n"
      << ".TP\n.I links.json\n"
      << "Installed with the game: the maker's social accounts and the cross\\-promotion feed. As shipped "
         "it is empty: the game contacts no host and the menu shows no link of its own until it is filled "
         "in.\n"
      << ".SH AUTHORS\nThe Rampflight authors, under the MIT licence.\n";
    return m.str();
}

} // namespace app
