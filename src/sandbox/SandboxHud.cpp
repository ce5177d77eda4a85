#include "sandbox/SandboxHud.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "sandbox/TriggerCounter.hpp"

#include <cstdio>

namespace sandbox {

void SandboxHud::update() {
    if (!readout || !torso) return;
    int hoops = 0;
    for (engine::GameObject* gate : engine().findGameObjectsWithTag("gate")) {
        if (auto* t = gate->getComponent<TriggerCounter>()) hoops += t->enters > 0;
    }
    engine::Vec3 p = torso->transform().position();
    char buf[96];
    std::snprintf(buf, sizeof buf, "x %.1f   height %.1f   hoops %d", static_cast<double>(p.x),
                  static_cast<double>(p.y), hoops);
    readout->setText(buf);
}

} // namespace sandbox
