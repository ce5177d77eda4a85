/*
 * Checks the profile's JSON text inside the process by calling the printing function with two
 * string streams and a fake storage behind the services. One helper returns the result and both
 * texts; the other also expects success and an empty error text. The fake's file map is checked
 * afterwards to show that printing left the storage as it was.
 */
#include "profile/ProfileJson.hpp"

#include "platform/StorageFake.hpp"
#include "profile/GameData.hpp"
#include "profile/SaveFile.hpp"
#include "profile/UserData.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

struct Printed {
    bool ok;
    std::string out;
    std::string err;
};

Printed print() {
    std::ostringstream out, err;
    const bool ok = game::printProfileJson(out, err);
    return {ok, out.str(), err.str()};
}

std::string printed() {
    const Printed p = print();
    EXPECT_TRUE(p.ok) << p.err;
    EXPECT_EQ(p.err, "");
    return p.out;
}

TEST(ProfileJson, PrintsTheFortyFieldsInOrderDefaultsWhenThereIsNoFile) {
    platform::StorageFake storage;
    testsupport::ScopedServices services{{.storage = &storage}};
    const std::string text = printed();
    EXPECT_EQ(text.back(), '\n');
    // The ordered type keeps keys as they stand in the text. Plain json would sort them and make
    // the order check below meaningless.
    const auto json = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(json.size(), 40u);
    std::size_t i = 0;
    for (const auto& [key, value] : json.items()) {
        EXPECT_EQ(key, game::UserData::fields()[i++].name);
        const int expected = key == "hero0" || key == "ch2" ? 1 : key == "ch3" ? 2 : 0;
        EXPECT_EQ(value, expected) << key;
    }
    EXPECT_TRUE(storage.files.empty());
}

TEST(ProfileJson, PrintsWhatALoadGivesAndLeavesADamagedFileAlone) {
    platform::StorageFake storage;
    testsupport::ScopedServices services{{.storage = &storage}};
    // Uses the names of the stored record: poihtre is printed as cash, tweywew as ralt and qwrqrqw
    // as rair.
    game::GameData d;
    d.poihtre = -12;
    d.tweywew = 123.45f;
    d.qwrqrqw = 0.1f;
    storage.files["/data/ZOPH.dat"] = game::SaveFile::encode(d);
    const std::string text = printed();
    EXPECT_NE(text.find("\"cash\":-12,"), std::string::npos) << text;
    // Widened to double, 0.1f would print as about 0.10000000149, so the shortest text that gives
    // the same float is expected.
    EXPECT_NE(text.find("\"ralt\":123.45,\"rair\":0.1,"), std::string::npos)
        << "floats print as typed: " << text;

    storage.files["/data/ZOPH.dat"] = "damaged";
    const Printed damaged = print();
    EXPECT_FALSE(damaged.ok);
    EXPECT_EQ(damaged.out, "") << "defaults are not passed off as the player's";
    EXPECT_NE(damaged.err.find("damaged"), std::string::npos) << damaged.err;
    EXPECT_EQ(storage.files.size(), 1u);
    EXPECT_EQ(storage.files["/data/ZOPH.dat"], "damaged");
}

} // namespace
