#pragma once

#include <iosfwd>

namespace game {

/// Prints the profile stored in the data folder (`platform::services().storage`) as one line of JSON: the
/// 40 fields in order, as a load gives them, or the defaults when there is no readable save file. Reads
/// only; the save file is never changed. A float that is not a number prints as null.
void printProfileJson(std::ostream& out);

} // namespace game
