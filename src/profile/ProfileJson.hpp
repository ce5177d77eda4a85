#pragma once

#include <iosfwd>

namespace game {

/// Prints the profile stored in the data folder (`platform::services().storage`) as one line of JSON on
/// `out`: the 40 fields in order, as a load gives them, or the defaults when there is no save file. A save
/// file that is there but cannot be loaded prints nothing on `out`: `err` says why, and the result is false,
/// so that defaults are never passed off as the player's. Reads only; the save file is never changed.
bool printProfileJson(std::ostream& out, std::ostream& err);

} // namespace game
