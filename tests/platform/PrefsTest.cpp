/*
 * Checks the key-value store by setting values, saving, and opening another store on the same
 * storage to read them back. The first test uses a real temporary folder. The others use a fake
 * whose file map and failure switches let a test plant bytes, break reads or writes and look at
 * the result, and these must be set up before the store is built.
 */
#include "platform/Prefs.hpp"

#include "platform/StorageDesktop.hpp"
#include "platform/StorageFake.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Prefs;

constexpr const char* kPath = "/data/prefs.json";

TEST(Prefs, ValuesSurviveASaveAndAReload) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    {
        Prefs prefs(storage);
        EXPECT_FALSE(prefs.hasKey("ads"));
        EXPECT_EQ(prefs.getInt("ads"), 0);
        EXPECT_EQ(prefs.getInt("ads", 4), 4);
        // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int
        // and so cannot simply be negated.
        prefs.setInt("ads", -2147483647 - 1);
        prefs.setInt("gone", 1);
        prefs.setString("com.example.app", "2026-12-23 \xC3\xA9");
        prefs.deleteKey("gone");
        EXPECT_TRUE(prefs.save());
    }
    Prefs again(storage);
    EXPECT_EQ(again.getInt("ads"), -2147483647 - 1);
    EXPECT_EQ(again.getString("com.example.app"), "2026-12-23 \xC3\xA9");
    EXPECT_FALSE(again.hasKey("gone"));
    // A value read as the other kind is missing.
    EXPECT_EQ(again.getInt("com.example.app", 9), 9);
    EXPECT_EQ(again.getString("ads", "none"), "none");
}

TEST(Prefs, OtherJsonValuesAreKeptButReadAsMissing) {
    platform::StorageFake storage;
    storage.files[kPath] = R"({"big":9999999999,"f":1.5,"b":true,"o":{"x":[1]},"n":-3})";
    Prefs prefs(storage);
    // 9999999999 is above the int range and 1.5 is not whole, so both give the fallback instead of
    // a clamped or rounded number.
    EXPECT_EQ(prefs.getInt("big", 1), 1);
    EXPECT_EQ(prefs.getInt("f", 1), 1);
    EXPECT_EQ(prefs.getInt("n"), -3);
    EXPECT_TRUE(prefs.hasKey("o"));
    prefs.setInt("n", 4);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(nlohmann::json::parse(storage.files[kPath]),
              nlohmann::json::parse(R"({"big":9999999999,"f":1.5,"b":true,"o":{"x":[1]},"n":4})"));
}

TEST(Prefs, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The last entry needs its explicit length of 4: it starts with a zero byte, where a plain C
    // string would end.
    const std::string damaged[] = {"",         "not json",  "[1,2]",
                                   "\"text\"", "{\"ads\":", std::string("\x00\xFF{}", 4)};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        platform::StorageFake storage;
        storage.files[kPath] = bytes;
        Prefs prefs(storage);
        EXPECT_FALSE(prefs.hasKey("ads"));
        EXPECT_EQ(storage.files.count(kPath), 0u);
        EXPECT_EQ(storage.files["/data/prefs.json.bad-1"], bytes);
        prefs.setInt("ads", 1);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(Prefs(storage).getInt("ads"), 1);
    }
}

TEST(Prefs, SaveNeverWritesOverAFileItCouldNotRead) {
    platform::StorageFake storage;
    storage.files[kPath] = "{\"ads\":1}";
    storage.failReads = true;
    storage.failWrites = true; // the move aside fails too
    Prefs prefs(storage);
    EXPECT_FALSE(prefs.hasKey("ads"));
    storage.failReads = false;
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(storage.files[kPath], "{\"ads\":1}");

    storage.failWrites = false;
    // The unread file is still remembered: this save first moves it aside and then writes an empty
    // object, as no key was ever set.
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(storage.files["/data/prefs.json.bad-1"], "{\"ads\":1}");
    EXPECT_EQ(nlohmann::json::parse(storage.files[kPath]), nlohmann::json::object());
}

} // namespace
