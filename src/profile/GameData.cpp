/*
 * Lists the fields of GameData in one table and uses it to set them all to zero. `members` is the
 * single list that field-by-field code walks, so a field missing from it is also missed by
 * `zeroed`.
 */
#include "profile/GameData.hpp"

namespace game {

const std::array<FieldSlot<GameData>, GameData::kMemberCount>& GameData::members() {
    // Built once and shared by all callers. The third value is for float fields, which pass
    // nullptr as the second. If kMemberCount exceeds the entries listed, the remaining slots hold
    // only null pointers, and `zeroed` would then write through a null `asFloat`; too many entries
    // do not compile.
    static const std::array<FieldSlot<GameData>, kMemberCount> table{{
        {"iohewfb", &GameData::iohewfb},          {"euppleqw", &GameData::euppleqw},
        {"loerjhd", &GameData::loerjhd},          {"ikkmsnk", &GameData::ikkmsnk},
        {"oyusssf", &GameData::oyusssf},          {"tqyyhks", &GameData::tqyyhks},
        {"qwsssqz", &GameData::qwsssqz},          {"pzjnvjs", &GameData::pzjnvjs},
        {"nouchsk", &GameData::nouchsk},          {"uzkshwk", &GameData::uzkshwk},
        {"iekslok", &GameData::iekslok},          {"pliosma", &GameData::pliosma},
        {"bjxchid", &GameData::bjxchid},          {"mxznbvc", &GameData::mxznbvc},
        {"ghczghj", &GameData::ghczghj},          {"poipwiw", &GameData::poipwiw},
        {"asfagfa", &GameData::asfagfa},          {"oheoihw", &GameData::oheoihw},
        {"iouhwer", &GameData::iouhwer},          {"pojknnd", &GameData::pojknnd},
        {"etrtrwe", &GameData::etrtrwe},          {"poihtre", &GameData::poihtre},
        {"bvvcdfd", &GameData::bvvcdfd},          {"nvbvbmv", &GameData::nvbvbmv},
        {"opityrt", &GameData::opityrt},          {"iuertpw", &GameData::iuertpw},
        {"p1iqweq", &GameData::p1iqweq},          {"zdgasdf", &GameData::zdgasdf},
        {"poipjll", &GameData::poipjll},          {"uoioklk", &GameData::uoioklk},
        {"rrwewee", &GameData::rrwewee},          {"popikjk", &GameData::popikjk},
        {"wwerfsd", &GameData::wwerfsd},          {"iuiuiue", &GameData::iuiuiue},
        {"oiouiyy", &GameData::oiouiyy},          {"qwqweru", &GameData::qwqweru},
        {"mndsfds", &GameData::mndsfds},          {"tweywew", nullptr, &GameData::tweywew},
        {"qwrqrqw", nullptr, &GameData::qwrqrqw}, {"asdgdgs", &GameData::asdgdgs},
    }};
    return table;
}

GameData GameData::zeroed() {
    GameData d;
    for (const auto& m : members()) {
        // Each slot sets exactly one pointer, so a null `asInt` means the field is a float.
        if (m.asInt)
            d.*m.asInt = 0;
        else
            d.*m.asFloat = 0.0f;
    }
    return d;
}

} // namespace game
