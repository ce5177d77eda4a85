/*
 * Turns the powerup list of the command line into checked levels and words the matching help line.
 * Both the errors and the help take their slot names and ranges from the same two tables, so they
 * agree on what a slot accepts.
 */
#include "app/PowerupsOption.hpp"

#include <charconv>
#include <stdexcept>

namespace app {

namespace {

// Indexed by slot like the level table, so the order here has to follow that table's.
constexpr std::array<const char*, game::kPowerupCount> kSlotNames = {
    "magnet", "energy saving", "bounce", "double coins", "stronger thrust", "energy per rim"};

std::string levels(std::size_t slot) {
    return "0 to " + std::to_string(game::kPowerupMaxLevel[slot]);
}

} // namespace

PowerupCounts parsePowerups(const std::string& text) {
    const std::string expected = "--powerups wants six levels separated by commas, like 1,0,0,1,0,0";
    PowerupCounts counts{};
    std::size_t slot = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string field =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // Checked before the field is read, because slot also indexes the level table below. A
        // trailing comma after six levels lands here too, as an empty seventh field.
        if (slot == counts.size()) throw std::invalid_argument(expected + " (got more than six)");
        unsigned level = 0;
        const char* end = field.data() + field.size();
        // Unsigned from_chars takes no sign, no blanks and nothing after the digits.
        auto [stop, error] = std::from_chars(field.data(), end, level);
        // An empty field, as in "1,,0", and a number too big for unsigned both end here.
        if (field.empty() || error != std::errc() || stop != end)
            throw std::invalid_argument(expected + " (count " + std::to_string(slot + 1) + " is \"" + field +
                                        "\")");
        if (level > static_cast<unsigned>(game::kPowerupMaxLevel[slot]))
            throw std::invalid_argument("--powerups: " + std::string(kSlotNames[slot]) + " (count " +
                                        std::to_string(slot + 1) + ") takes " + levels(slot) + ", not " +
                                        field);
        counts[slot++] = static_cast<int>(level);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    // "1,0,0" leaves the loop with slot at 3 and is refused here.
    if (slot != counts.size()) throw std::invalid_argument(expected + " (got " + std::to_string(slot) + ")");
    return counts;
}

std::string powerupsHelp() {
    std::string help = "Powerup levels for the jump, a,b,c,d,e,f:";
    for (std::size_t slot = 0; slot < kSlotNames.size(); ++slot)
        help += std::string(slot == 0 ? " " : ", ") + kSlotNames[slot] + " " + levels(slot);
    return help + " (the profile's own are kept)";
}

} // namespace app
