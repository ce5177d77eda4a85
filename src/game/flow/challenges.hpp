// The challenges: their tables and the three slots a player works on.
#pragma once

#include "engine/core/Component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
class Text;
} // namespace engine

namespace game {

class UserData;

/// Entry `slot` (1..3) of a per-slot list, which keeps slot s at index s - 1; null when it has none.
template <class T> T* slotEntry(const std::vector<engine::Ref<T>>& list, int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    return slot >= 1 && i < list.size() ? list[i].get() : nullptr;
}

/// The challenge tables and the operations on the three challenge slots. A kind is 0..8: jump distance,
/// coins, boosts, rims, altitude, backflips, frontflips, airtime, hits. The slots live in the profile's
/// `ch1..ch3` and each kind's level in `unlocked0..8`.
///
/// Entry n of a kind's lists is its target and reward at level n. Every reward list must be non-empty and
/// every target list at least as long as its reward list (scene data; the defaults come from
/// ChallengeTables.hpp). A damaged level outside the lists is read as the nearest level.
class challenges : public engine::Component {
public:
    std::vector<int> jumpX, coinsX, boostsX, ringsX, altitudeX, backflipsX, frontflipsX, airX, hitsX;
    std::vector<int> jumpCX, coinsCX, boostsCX, ringsCX, altitudeCX, backflipsCX, frontflipsCX, airCX, hitsCX;

    static constexpr int kKinds = 9;
    static constexpr int kRims = 3;
    static constexpr int kSlots = 3;

    challenges();

    /// 0..8.
    static bool isKind(int kind);
    /// The kind's title on the challenge panel ("RIMS CHALLENGE" for kind 3); empty for no kind.
    static std::string_view title(int kind);
    /// The kind's level field in `profile`, or null for no kind.
    static int* level(UserData& profile, int kind);

    /// The kind's lists; both empty for no kind.
    const std::vector<int>& targets(int kind) const;
    const std::vector<int>& rewards(int kind) const;
    /// The level the profile holds for `kind`, kept within its lists.
    int levelOf(const UserData& profile, int kind) const;
    /// "JUMP AT LEAST 100m" and the like, for the kind at the profile's level.
    std::string description(const UserData& profile, int kind) const;

    /// One slot's three texts; any may be null.
    struct SlotTexts {
        engine::Text* title = nullptr;
        engine::Text* description = nullptr;
        engine::Text* cost = nullptr;
    };
    using TextList = std::vector<engine::Ref<engine::Text>>;
    /// Slot 1..3's entries of the three lists a panel keeps (index slot minus 1); missing ones are null.
    static SlotTexts slotTexts(const TextList& titles, const TextList& descriptions, const TextList& costs,
                               int slot);
    /// Shows slot 1..3: title, description and reward of its kind at its level. A slot holding no kind
    /// keeps its texts. `rimsTitle` is kind 3's title, which the end window words differently.
    void render(const UserData& profile, int slot, const SlotTexts& texts,
                std::string_view rimsTitle = title(kRims)) const;
    /// Whether the finished run (the run record) meets `kind` at the profile's level. Altitude and airtime
    /// compare as floats, so not-a-number never meets; no kind never meets.
    bool met(const UserData& profile, int kind) const;
    /// Completes slot 1..3: pays the reward of the current level into `cash`, moves the level up (the last
    /// one stays), draws the slot a kind in none of the three slots uniformly from 0..`kinds`-1 and saves.
    /// `kinds` must exceed 3. A slot holding no kind is left as it is.
    void complete(UserData& profile, int slot, engine::Random& random, int kinds = kKinds) const;
};

} // namespace game
