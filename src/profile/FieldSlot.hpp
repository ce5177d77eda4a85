#pragma once

namespace game {

/// One named field of a record of 32-bit integers and floats: exactly one of the two pointers is set. Lets
/// the profile, its save record and the profile printer walk the same fields in the same order.
template <class Owner> struct FieldSlot {
    const char* name;
    int Owner::*asInt = nullptr;
    float Owner::*asFloat = nullptr;
};

} // namespace game
