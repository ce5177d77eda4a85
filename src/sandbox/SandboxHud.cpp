/*
 * Rewrites one line of text per update, and leaves the old text while the readout or torso is
 * unset.
 */
#include "sandbox/SandboxHud.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"

#include <cstdio>

namespace sandbox {

void SandboxHud::update() {
    if (!readout || !torso) return;
    int hoops = 0;
    for (const engine::Ref<TriggerCounter>& gate : gates) {
        // The comparison adds 1 per gate, however often it was entered.
        if (gate) hoops += gate->enters > 0;
    }
    engine::Vec3 p = torso->transform().position();
    char buf[96];
    std::snprintf(buf, sizeof buf, "x %.1f   height %.1f   hoops %d", static_cast<double>(p.x),
                  static_cast<double>(p.y), hoops);
    readout->setText(buf);
}

} // namespace sandbox
