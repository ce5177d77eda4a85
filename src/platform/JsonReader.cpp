#include "platform/JsonReader.hpp"

namespace platform {

namespace {

using nlohmann::json;

// The parser leaves a discarded placeholder under the key of a member it was told to leave out.
void dropDiscarded(json& value) {
    if (!value.is_structured()) return;
    for (auto it = value.begin(); it != value.end();) {
        if (it->is_discarded()) {
            it = value.erase(it);
        } else {
            dropDiscarded(*it);
            ++it;
        }
    }
}

} // namespace

JsonReader::Result JsonReader::parse(std::string_view text) {
    Result out;
    // `depth` counts the arrays and objects around the one that starts; nothing is built below the cut.
    const json::parser_callback_t cut = [&out](int depth, json::parse_event_t event, json&) {
        const bool starts =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (!starts || depth < kMaxDepth) return true;
        out.trimmed = true;
        return false;
    };
    out.value = json::parse(text, cut, false);
    if (out.trimmed) dropDiscarded(out.value);
    return out;
}

json JsonReader::parseWhole(std::string_view text) {
    Result r = parse(text);
    return r.trimmed ? json(json::value_t::discarded) : std::move(r.value);
}

} // namespace platform
