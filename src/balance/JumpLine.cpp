/*
 * Finds and decodes the JSON summary in a headless jump's output. firstIn() hands the output to
 * parse() line by line and takes an empty result as a sign to try the next line, so other text
 * before the summary is passed over.
 */
#include "balance/JumpLine.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

namespace balance {

std::optional<game::JumpSummary> JumpLine::parse(const std::string& line) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    // at() throws for a missing field and get() for a type that does not fit. Both exceptions
    // share this base class, so either one ends in no result and a half-filled summary is not
    // returned.
    try {
        game::JumpSummary s;
        s.hero = j.at("hero").get<int>();
        s.seed = j.at("seed").get<std::uint64_t>();
        s.frames = j.at("frames").get<long>();
        s.seconds = j.at("seconds").get<double>();
        s.distance = j.at("distance").get<int>();
        s.coins = j.at("coins").get<int>();
        s.boosts = j.at("boosts").get<int>();
        s.rims = j.at("rims").get<int>();
        s.hits = j.at("hits").get<int>();
        s.frontflips = j.at("frontflips").get<int>();
        s.backflips = j.at("backflips").get<int>();
        s.altitude = j.at("altitude").get<float>();
        s.longestair = j.at("longestair").get<float>();
        s.end = j.at("end").get<std::string>();
        return s;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<game::JumpSummary> JumpLine::firstIn(const std::string& out, std::string* text) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (auto jump = parse(line)) {
            if (text) *text = line;
            return jump;
        }
    }
    return std::nullopt;
}

} // namespace balance
