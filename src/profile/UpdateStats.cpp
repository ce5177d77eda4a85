/*
 * Puts profile numbers into text labels through pointers to members, so that the integer rows need
 * one table and one loop. onEnable looks up the current UserData, prints the integers with
 * std::to_string and sends the two float records through general.
 */
#include "profile/UpdateStats.hpp"

#include "engine/ui/Text.hpp"
#include "profile/UserData.hpp"

#include <charconv>
#include <cmath>

namespace game {

namespace {

void show(const engine::Ref<engine::Text>& label, std::string text) {
    // A reference that yields null is skipped, so one absent label does not stop the others.
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

/// Which label shows which integer of the profile, and its unit.
struct IntegerLabel {
    engine::Ref<engine::Text> UpdateStats::*label;
    int UserData::*value;
    const char* unit;
};

// Some labels and profile fields differ in name: distance shows rlongest, and backflips shows
// rback.
constexpr IntegerLabel kIntegers[] = {
    {&UpdateStats::tgames, &UserData::tgames, ""},     {&UpdateStats::sumd, &UserData::sumd, "m"},
    {&UpdateStats::tcoins, &UserData::tcoins, ""},     {&UpdateStats::trims, &UserData::trims, ""},
    {&UpdateStats::thits, &UserData::thits, ""},       {&UpdateStats::tfflips, &UserData::tfflips, ""},
    {&UpdateStats::tbflips, &UserData::tbflips, ""},   {&UpdateStats::distance, &UserData::rlongest, "m"},
    {&UpdateStats::coins, &UserData::rcoins, ""},      {&UpdateStats::backflips, &UserData::rback, ""},
    {&UpdateStats::frontflips, &UserData::rfront, ""}, {&UpdateStats::hits, &UserData::rhits, ""},
};

} // namespace

std::string UpdateStats::general(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) value = 0.0f; // no "-0"
    char buffer[32];                 // the longest, "-1.175494e-38", needs 13
    // to_chars ignores the locale and writes no terminator, so the string is built up to
    // result.ptr. With seven digits 1234567 prints in full, while 12345678 needs the exponent
    // form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

void UpdateStats::onEnable() {
    const UserData* p = UserData::Instance.get();
    if (!p) return;
    for (const IntegerLabel& row : kIntegers)
        show(this->*row.label, std::to_string(p->*row.value) + row.unit);
    show(air, general(p->rair) + "s");
    show(altitude, general(p->ralt) + "m");
}

} // namespace game
