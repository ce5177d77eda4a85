/*
 * Reports the button press, then closes the screen the button sits on.
 */
#include "ui/menu/Statistics.hpp"

#include "services/ButtonPress.hpp"

namespace game {

void Statistics::statistics() {
    clickAndReport("Statistics");
    closeOwnScreen(*this);
}

} // namespace game
