#include "profile/ProfileJson.hpp"

#include "profile/UserData.hpp"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace game {

namespace {

// Fields in order, and floats printed as the shortest text that reads back as the same float.
using OrderedJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                         std::uint64_t, float>;

} // namespace

bool printProfileJson(std::ostream& out, std::ostream& err) {
    UserData profile;
    profile.Load();
    if (!profile.loadFailure().empty()) {
        err << "rampflight: the saved profile is damaged or unreadable, so nothing is printed: "
            << profile.loadFailure() << '\n';
        return false;
    }
    OrderedJson json = OrderedJson::object();
    for (const auto& f : UserData::fields()) {
        if (f.asInt)
            json[f.name] = profile.*f.asInt;
        else
            json[f.name] = profile.*f.asFloat;
    }
    out << json.dump() << '\n';
    return true;
}

} // namespace game
