#include "app/PowerupsOption.hpp"

#include <stdexcept>

namespace app {

PowerupCounts parsePowerups(const std::string& text) {
    const std::string expected =
        "--powerups wants six counts from 0 to 9 separated by commas, like 1,0,0,2,0,0";
    PowerupCounts counts{};
    std::size_t slot = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string field =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (slot == counts.size()) throw std::invalid_argument(expected + " (got more than six)");
        if (field.size() != 1 || field[0] < '0' || field[0] > '9')
            throw std::invalid_argument(expected + " (count " + std::to_string(slot + 1) + " is \"" + field +
                                        "\")");
        counts[slot++] = field[0] - '0';
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    if (slot != counts.size()) throw std::invalid_argument(expected + " (got " + std::to_string(slot) + ")");
    return counts;
}

} // namespace app
