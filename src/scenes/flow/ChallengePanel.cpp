/*
 * Assembles the challenge panel from the shared cards, with a landscape and an upright layout. The
 * cards' text lists go to `setupChallenge`, while `PlaySingle` sits on the tap hint's own object.
 * The panel is hidden once complete, and the caller must still wire the two returned components.
 */
#include "scenes/flow/ChallengePanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/PlaySingle.hpp"
#include "game/flow/setupChallenge.hpp"
#include "scenes/flow/ChallengeCards.hpp"
#include "scenes/hints/TapHint.hpp"
#include "scenes/menu/MenuArt.hpp"

namespace scenes {

namespace ui = engine::ui;

namespace {
constexpr engine::Vec2 kSize{1160.0f, 480.0f};
constexpr engine::Vec2 kUprightSize{560.0f, 1000.0f};
// Cards are 220 high, so this leaves 20 between them; the stack spans 700 of the 1000 units, with
// 150 free above and below.
constexpr float kUprightCardStep = 240.0f;
constexpr float kUprightGrow = 1.6f;
} // namespace

ChallengePanel buildChallengePanel(engine::GameObject& parent) {
    engine::GameObject& panel = ui::panel(parent, game::names::kChallengePanel, {0.5f, 0.5f}, {0.0f, 20.0f},
                                          kSize, menuart::board(kSize));
    ui::label(ui::node(panel, "heading", {0.5f, 1.0f}, {0.0f, -24.0f}, {1000.0f, 70.0f}), "CHALLENGES", 56);
    const ChallengeCards cards = buildChallengeCards(panel, 0.0f);
    // Upright, the cards stand one above the other in a narrower, taller panel.
    ui::uprightFitWidth(panel, kUprightGrow, kUprightSize);
    for (std::size_t i = 0; i < cards.cards.size(); ++i) {
        // Slot 1 ends up on top: y is 240, 0 and -240.
        ui::upright(*cards.cards[i], 1.0f,
                    engine::Vec2{0.0f, kUprightCardStep * (1.0f - static_cast<float>(i))});
    }
    auto& setup = panel.addComponent<game::setupChallenge>();
    setup.titles = cards.titles;
    setup.descriptions = cards.descriptions;
    setup.costs = cards.costs;

    engine::GameObject& tap = tapHint(panel, "START");
    auto& play = tap.addComponent<game::PlaySingle>();
    panel.setActive(false);
    return {panel, setup, play};
}

} // namespace scenes
