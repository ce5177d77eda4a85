#include "platform/Services.hpp"

namespace platform {

Services& services() {
    static Services s;
    return s;
}

} // namespace platform
