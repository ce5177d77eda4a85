#pragma once

#include "profile/FieldSlot.hpp"

#include <array>

namespace game {

/// The save record: the profile's 40 fields in the same order and of the same types, under the member names
/// the save file uses. Its defaults equal the profile's; a load starts from zeros instead, so a member the
/// file lacks reads as 0.
struct GameData {
    static constexpr std::size_t kMemberCount = 40;

    int iohewfb = 0;
    int euppleqw = 0;
    int loerjhd = 1;
    int ikkmsnk = 2;
    int oyusssf = 0;
    int tqyyhks = 0;
    int qwsssqz = 0;
    int pzjnvjs = 0;
    int nouchsk = 0;
    int uzkshwk = 0;
    int iekslok = 0;
    int pliosma = 0;
    int bjxchid = 0;
    int mxznbvc = 0;
    int ghczghj = 0;
    int poipwiw = 0;
    int asfagfa = 0;
    int oheoihw = 0;
    int iouhwer = 0;
    int pojknnd = 0;
    int etrtrwe = 0;
    int poihtre = 0;
    int bvvcdfd = 1;
    int nvbvbmv = 0;
    int opityrt = 0;
    int iuertpw = 0;
    int p1iqweq = 0;
    int zdgasdf = 0;
    int poipjll = 0;
    int uoioklk = 0;
    int rrwewee = 0;
    int popikjk = 0;
    int wwerfsd = 0;
    int iuiuiue = 0;
    int oiouiyy = 0;
    int qwqweru = 0;
    int mndsfds = 0;
    float tweywew = 0.0f;
    float qwrqrqw = 0.0f;
    int asdgdgs = 0;

    /// The members in stream order.
    static const std::array<FieldSlot<GameData>, kMemberCount>& members();
    /// A record with every member 0, what a load starts from.
    static GameData zeroed();
};

} // namespace game
