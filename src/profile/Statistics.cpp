/*
 * Reports the press that opens the statistics screen, then closes it.
 */
#include "profile/Statistics.hpp"

#include "ui/ButtonPress.hpp"

namespace game {

void Statistics::statistics() {
    clickAndReport("Statistics");
    closeOwnScreen(*this);
}

} // namespace game
