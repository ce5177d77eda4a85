/*
 * Feeds deeply nested JSON to the reader and to the parts of the game that build on it.
 * JsonReader::parse cuts what lies below kMaxDepth and reports this as trimmed, while parseWhole
 * gives up the whole text instead. The promo feed and the game services store refuse such texts,
 * whereas Prefs keeps what survives the cut and puts the original file aside.
 */
#include "platform/JsonReader.hpp"

#include "game/replay/ReplayFile.hpp"
#include "platform/GameServicesStore.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "promo/PromoFeed.hpp"

#include <gtest/gtest.h>

namespace {

using platform::JsonReader;

// nested(2) is "[[1]]", and with an empty inner text it is "[[]]", so depth counts the arrays
// alone.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, CutsWhatNestsTooDeeplyAndKeepsTheRest) {
    const int max = JsonReader::kMaxDepth;
    // What is left above a cut: the arrays around it, the deepest one now empty.
    const nlohmann::json stump = nlohmann::json::parse(nested(max - 1, ""));
    // The object or array around nested(max) adds a level, so its innermost array is one too deep
    // and max - 1 arrays remain, the stump. With max - 2 arrays inside an object, the inner object
    // sits exactly at the limit: x holds an array and goes, y is a number and stays.
    const struct {
        std::string text;
        bool trimmed;
        nlohmann::json value;
    } cases[] = {
        {nested(max), false, nlohmann::json::parse(nested(max))},
        {R"({"a":1,"deep":)" + nested(max) + "}", true, {{"a", 1}, {"deep", stump}}},
        {R"({"a":1,"deep":)" + nested(120000) + R"(,"b":"x"})",
         true,
         {{"a", 1}, {"b", "x"}, {"deep", stump}}},
        {R"({"a":)" + nested(max - 2, R"({"x":[1],"y":2})") + "}",
         true,
         {{"a", nlohmann::json::parse(nested(max - 2, R"({"y":2})"))}}},
        {"[1," + nested(max) + ",2]", true, {1, stump, 2}},
        {nested(500000), true, nlohmann::json::parse(nested(max, ""))},
        // Brackets inside strings are text, not nesting.
        {"[\"" + std::string(5000, '[') + "\\\"\"]", false, {std::string(5000, '[') + "\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const JsonReader::Result r = JsonReader::parse(c.text);
        EXPECT_EQ(r.trimmed, c.trimmed);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(JsonReader::parseWhole(c.text).is_discarded(), c.trimmed);
    }
    // Broken syntax is not trimmed to something usable: the value is discarded.
    EXPECT_TRUE(JsonReader::parse("{\"a\":").value.is_discarded());
}

TEST(JsonReader, EveryReaderRefusesTextsNestedThousandsDeep) {
    const std::string deep = nested(120000);
    const game::PromoFeed feed = game::PromoFeed::parse(R"({"settings":[{"on":)" + deep + R"(}],"apps":[]})");
    EXPECT_FALSE(feed.parsed());
    EXPECT_FALSE(feed.on());
    EXPECT_FALSE(platform::GameServicesStore::fromJson(
        R"({"version":1,"achievements":{"a":{"progress":1,"x":)" + deep + R"(}},"leaderboards":{}})"));
}

TEST(Prefs, WhatNestsTooDeeplyIsCutAndTheFileKeptAsideWithTheRestOfTheStoreKept) {
    platform::StorageFake storage;
    const std::string path = "/data/prefs.json";
    // The deep value stands between the two settings, so both sides of the cut are shown to
    // survive.
    const std::string original = R"({"consent":1,"junk":)" + nested(3000) + R"(,"sfxVolume":40})";
    storage.files[path] = original;
    platform::Prefs prefs(storage);
    EXPECT_EQ(prefs.getInt("consent"), 1);
    EXPECT_EQ(prefs.getInt("sfxVolume"), 40);
    EXPECT_EQ(storage.files["/data/prefs.json.bad-1"], original);
    // A second Prefs reads the already cleaned file, so no further copy is put aside and the count
    // stays at 1.
    const platform::Prefs next(storage);
    EXPECT_EQ(next.getInt("consent"), 1) << "kept on disk without waiting for a save";
    EXPECT_EQ(next.getInt("sfxVolume"), 40);
    EXPECT_EQ(storage.asideCount, 1);
}

TEST(Prefs, ValuesTheGameDidNotWriteAreWrittenBackWithoutIndentation) {
    platform::StorageFake storage;
    const std::string path = "/data/prefs.json";
    // The object, max - 2 arrays and the inner array make exactly max levels, so nothing is
    // trimmed.
    const std::string foreign = nested(JsonReader::kMaxDepth - 2, "[1,2,3]");
    storage.files[path] = R"({"a":1,"foreign":)" + foreign + "}";
    platform::Prefs prefs(storage);
    ASSERT_TRUE(prefs.save());
    const std::string written = storage.files[path];
    // Indenting each level would make the text grow with the square of the depth. The 40 spare
    // bytes cover the other key and the punctuation.
    EXPECT_LT(written.size(), foreign.size() + 40) << written;
    EXPECT_EQ(written, "{\n  \"a\": 1,\n  \"foreign\": " + foreign + "\n}\n");
    platform::Prefs again(storage);
    EXPECT_EQ(again.getInt("a"), 1);
    EXPECT_EQ(storage.files.count("/data/prefs.json.bad-1"), 0u);
}

} // namespace
