/*
 * Formats a powerup set for the command line and prices a full one from the shop's tables.
 */
#include "balance/BalanceResults.hpp"

#include "game/tables/ShopPrices.hpp"

namespace balance {

std::string powerupsArgument(const game::Powerups& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(levels[i]);
    }
    return text;
}

int fullPowerupSetPrice() {
    int price = 0;
    // Cost times limit, slot by slot: 100 x 3 and 50 x 2 would add up to 400.
    for (std::size_t i = 0; i < game::kPowerupCosts.size(); ++i)
        price += game::kPowerupCosts[i] * game::kPowerupLimits[i];
    return price;
}

} // namespace balance
