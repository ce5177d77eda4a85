/*
 * Sells one more of the powerup on show, charging the number read from the cost text rather than
 * the shop's costs table. All checks come before the first change, so a refused purchase leaves
 * the profile untouched.
 */
#include "shop/BuyAsset.hpp"

#include "engine/ui/Text.hpp"
#include "profile/UserData.hpp"
#include "shop/ShopSetup.hpp"
#include "ui/Sounds.hpp"

#include <charconv>
#include <optional>
#include <string>

namespace game {

namespace {

/// The whole text as a price of 0 or more, or nothing.
std::optional<int> price(const engine::Text* text) {
    if (!text) return std::nullopt;
    const std::string& s = text->text();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Empty text, trailing characters and numbers too big for an int all fail: "250" gives 250,
    // "250 c" gives nothing.
    if (error != std::errc{} || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

} // namespace

void BuyAsset::buyAsset() {
    ShopSetup* shop = shopSetup.get();
    UserData* profile = UserData::Instance.get();
    const std::optional<int> charge = price(cost.get());
    if (!shop || !profile || !charge) return;
    const int slot = shop->currentPowerup;
    const int count = profile->bought(slot);
    // With a limit of 3, a count of 2 still buys and a count of 3 is refused.
    if (profile->cash < *charge || count >= shop->limits[static_cast<std::size_t>(slot)]) return;
    Sounds::PlayBuy();
    profile->cash -= *charge;
    profile->setBought(slot, count + 1);
    profile->Save();
    shop->updateShop();
}

} // namespace game
