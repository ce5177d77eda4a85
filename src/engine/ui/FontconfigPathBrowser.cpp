#include "engine/ui/Fonts.hpp"

namespace engine {

// A page has no fontconfig: its data file puts DejaVu Sans at the Debian path that the lookup falls back to.
std::string Fonts::fontconfigPath(bool) {
    return {};
}

} // namespace engine
