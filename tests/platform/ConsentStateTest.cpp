/*
 * Checks how consent is settled from command flags, a time zone result and the answer stored in
 * the preferences. Each table row builds a ConsentState over in-memory storage and installs it
 * through ScopedServices, because game::ConsentGate::isOpen takes no argument and has to find the
 * state there. Other tests reopen the preferences to imitate a restart, or make the save fail. The
 * last ones cover the functions that find the time zone name and turn it into a GDPR value.
 */
#include "platform/ConsentState.hpp"

#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "platform/TimeZone.hpp"
#include "services/ConsentGate.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using platform::ConsentFlags;
using platform::ConsentState;
using platform::ConsentStatus;

// The three booleans do not follow from one another. When the flag says GDPR does not apply, no
// answer is needed and the gate is open, yet canCollect is still false.
struct StateCase {
    const char* title;
    ConsentFlags flags;
    std::optional<bool> zone;
    std::optional<int> stored; ///< the answer in the preferences
    std::optional<bool> gdpr;
    bool needsAnswer;
    bool canCollect;
    bool gateOpen;
};

class ConsentStateCases : public ::testing::TestWithParam<StateCase> {};

TEST_P(ConsentStateCases, CombineFlagsTimeZoneAndStoredAnswer) {
    const StateCase& c = GetParam();
    platform::StorageFake storage;
    platform::Prefs prefs(storage);
    // A stored 1 means allowed and 0 means denied; with no value the key is left unset, which is
    // how a player who was never asked looks.
    if (c.stored) prefs.setInt(ConsentState::kPrefsKey, *c.stored);
    ConsentState state(&prefs, c.flags, c.zone);
    // Declared after state and so destroyed before it, which means the installed pointer refers to
    // a live object for as long as scoped exists.
    testsupport::ScopedServices scoped({nullptr, nullptr, nullptr, nullptr, &state, nullptr});
    EXPECT_EQ(state.gdprApplies(), c.gdpr) << c.title;
    EXPECT_EQ(state.needsAnswer(), c.needsAnswer) << c.title;
    EXPECT_EQ(state.canCollectPersonalInfo(), c.canCollect) << c.title;
    EXPECT_EQ(game::ConsentGate::isOpen(), c.gateOpen) << c.title;
}

// Flags outrank the other sources: flags {true, false} over a stored 1 end in no collection. A
// GDPR flag set to unknown also outranks a European zone, turning the value from true to empty, so
// nothing is asked and the gate stays shut.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentStateCases,
    ::testing::Values(
        StateCase{"European zone, not asked yet", {}, true, {}, true, true, false, false},
        StateCase{"European zone, allowed before", {}, true, 1, true, false, true, true},
        StateCase{"European zone, denied before", {}, true, 0, true, false, false, false},
        StateCase{
            "other zone: no value, nothing asked", {}, std::nullopt, {}, std::nullopt, false, false, false},
        StateCase{"the flag says GDPR does not apply", {false, {}}, true, {}, false, false, false, true},
        StateCase{"the flag says unknown over a European zone",
                  {std::optional<bool>(), {}},
                  true,
                  {},
                  std::nullopt,
                  false,
                  false,
                  false},
        StateCase{"--consent yes over a stored deny", {true, true}, std::nullopt, 0, true, false, true, true},
        StateCase{
            "--consent no over a stored allow", {true, false}, std::nullopt, 1, true, false, false, false}));

TEST(ConsentStateAnswer, IsKeptSoTheNextStartDoesNotAskAgain) {
    platform::StorageFake storage;
    for (bool allowed : {true, false}) {
        // Removes the answer saved in the previous round; otherwise first would find it and the
        // assertion that an answer is needed would fail.
        storage.files.clear();
        {
            platform::Prefs prefs(storage);
            ConsentState first(&prefs, {}, true);
            ASSERT_TRUE(first.needsAnswer());
            first.answer(allowed);
            EXPECT_FALSE(first.needsAnswer());
        }
        // A second Prefs shares nothing with the first but the storage, so the answer can reach
        // next only through what was saved.
        platform::Prefs reread(storage);
        ConsentState next(&reread, {}, true);
        EXPECT_FALSE(next.needsAnswer()) << allowed;
        EXPECT_EQ(next.status(), allowed ? ConsentStatus::Granted : ConsentStatus::Denied);
        EXPECT_EQ(next.canCollectPersonalInfo(), allowed);
    }
}

TEST(ConsentStateAnswer, ASaveThatFailsKeepsTheAnswerForThisSession) {
    platform::StorageFake storage;
    storage.failWrites = true;
    platform::Prefs prefs(storage);
    ConsentState state(&prefs, {}, true);
    state.answer(true);
    EXPECT_TRUE(state.canCollectPersonalInfo());
    // Shows that the save really failed, so the permission seen above came from memory.
    EXPECT_TRUE(storage.files.empty());
}

// The region prefix alone does not decide: Atlantic/Canary gives true and Atlantic/South_Georgia
// gives nothing. Matching is case-sensitive, and no row gives false, since a zone outside the list
// leaves the question open.
TEST(TimeZoneGdpr, EuropeanZonesApplyOthersHaveNoValue) {
    const struct {
        const char* zone;
        std::optional<bool> gdpr;
    } table[] = {{"Europe/Vilnius", true},
                 {"Europe/Lisbon", true},
                 {"Atlantic/Canary", true},
                 {"America/New_York", {}},
                 {"UTC", {}},
                 {"Asia/Tokyo", {}},
                 {"", {}},
                 {"Atlantic/South_Georgia", {}},
                 {"europe/paris", {}}};
    for (const auto& row : table) EXPECT_EQ(platform::gdprFromTimeZone(row.zone), row.gdpr) << row.zone;
}

TEST(TimeZoneGdpr, TheZoneNameComesFromTzInEitherForm) {
    const struct {
        const char* tz;
        const char* zone;
    } table[] = {{"Europe/Berlin", "Europe/Berlin"},
                 {":Europe/Paris", "Europe/Paris"},
                 {"/usr/share/zoneinfo/Europe/Riga", "Europe/Riga"}};
    for (const auto& row : table) {
        // The lookup returns a pointer into this string, so it has to live until systemTimeZone
        // has returned.
        const std::string tz = row.tz;
        EXPECT_EQ(platform::systemTimeZone([&](const char* name) -> const char* {
                      return std::string(name) == "TZ" ? tz.c_str() : nullptr;
                  }),
                  row.zone);
    }
}

} // namespace
