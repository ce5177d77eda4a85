#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The statistics screen: fills its fourteen labels from the profile each time the screen is shown. The
/// labels are not refreshed while it stays open; without a profile they are left as they are.
class UpdateStats : public engine::Component {
public:
    // Lifetime totals (scene data).
    engine::Ref<engine::Text> tgames;
    engine::Ref<engine::Text> sumd;
    engine::Ref<engine::Text> tcoins;
    engine::Ref<engine::Text> trims;
    engine::Ref<engine::Text> thits;
    engine::Ref<engine::Text> tfflips;
    engine::Ref<engine::Text> tbflips;
    // Single-run records (scene data).
    engine::Ref<engine::Text> distance;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> backflips;
    engine::Ref<engine::Text> frontflips;
    engine::Ref<engine::Text> hits;
    engine::Ref<engine::Text> air;
    engine::Ref<engine::Text> altitude;

    /// A float in the general format with at most seven significant digits and no trailing zeros, '.' as
    /// the decimal separator: 12.5, 3, 0.01, 1.234568e+07. Not-a-number and infinities read "NaN",
    /// "Infinity" and "-Infinity", and a negative zero reads "0".
    static std::string general(float value);

protected:
    void onEnable() override;
};

} // namespace game
