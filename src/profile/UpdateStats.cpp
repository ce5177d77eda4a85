#include "profile/UpdateStats.hpp"

#include "engine/ui/Text.hpp"
#include "profile/UserData.hpp"

#include <charconv>
#include <cmath>

namespace game {

namespace {

void show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

} // namespace

std::string UpdateStats::general(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) value = 0.0f; // no "-0"
    char buffer[32];                 // the longest, "-1.175494e-38", needs 13
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

void UpdateStats::onEnable() {
    const UserData* p = UserData::Instance.get();
    if (!p) return;
    show(tgames, std::to_string(p->tgames));
    show(sumd, std::to_string(p->sumd) + "m");
    show(tcoins, std::to_string(p->tcoins));
    show(trims, std::to_string(p->trims));
    show(thits, std::to_string(p->thits));
    show(tfflips, std::to_string(p->tfflips));
    show(tbflips, std::to_string(p->tbflips));
    show(distance, std::to_string(p->rlongest) + "m");
    show(coins, std::to_string(p->rcoins));
    show(backflips, std::to_string(p->rback));
    show(frontflips, std::to_string(p->rfront));
    show(hits, std::to_string(p->rhits));
    show(air, general(p->rair) + "s");
    show(altitude, general(p->ralt) + "m");
}

} // namespace game
