/*
 * Checks how the player's profile is loaded, repaired, saved and shared through the single
 * UserData::Instance. Most tests run on a fake storage that holds files in a map and can be told
 * to fail reads or writes; the last two use a real folder. A profile attached to an engine object
 * loads itself and becomes the instance if there is none, while a plain local UserData touches the
 * file only through explicit Load() and Save() calls. A failed load is remembered, and the next
 * save moves the old file aside before it writes.
 */
#include "profile/UserData.hpp"

#include "engine/core/Engine.hpp"
#include "platform/StorageDesktop.hpp"
#include "platform/StorageFake.hpp"
#include "profile/GameData.hpp"
#include "profile/SaveFile.hpp"
#include "support/ScopedServices.hpp"
#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace {

using engine::Engine;
using game::UserData;

constexpr const char* kPath = "/data/ZOPH.dat";

// Cash sits in the file under the field poihtre; a file made here loads as a profile with that
// cash.
std::string savedWithCash(int cash) {
    game::GameData d;
    d.poihtre = cash;
    return game::SaveFile::encode(d);
}

// A file that does not decode fails the test with the decoder's error and gives -1, which none of
// the expected amounts equals.
int cashIn(const std::string& bytes) {
    std::string error;
    auto d = game::SaveFile::decode(bytes, error);
    EXPECT_TRUE(d) << error;
    return d ? d->poihtre : -1;
}

UserData& addProfile(Engine& engine, const char* name = "profile") {
    return engine.createObject(name).addComponent<UserData>();
}

class UserDataTest : public ::testing::Test {
protected:
    // The instance is static and outlives a test, so it is emptied before and after; a leftover
    // would make the next attached copy passive.
    void SetUp() override { UserData::Instance.reset(); }
    void TearDown() override { UserData::Instance.reset(); }

    platform::StorageFake storage;
    testsupport::ScopedServices services{{.storage = &storage}};
};

TEST_F(UserDataTest, FreshProfileHasTheDefaults) {
    UserData p;
    EXPECT_EQ(p.chero, 0);
    EXPECT_EQ(p.hero0, 1);
    EXPECT_EQ(p.ch1, 0);
    EXPECT_EQ(p.ch2, 1);
    EXPECT_EQ(p.ch3, 2);
    int nonZero = 0;
    // A field entry carries either an int or a float member pointer; a null asInt means that
    // asFloat is used. Each comparison adds 0 or 1.
    for (const auto& f : UserData::fields()) nonZero += f.asInt ? p.*f.asInt != 0 : p.*f.asFloat != 0.0f;
    EXPECT_EQ(nonZero, 3) << "hero0, ch2 and ch3 only";
    EXPECT_STREQ(UserData::fields().front().name, "chero");
    EXPECT_STREQ(UserData::fields().back().name, "ads");
}

TEST_F(UserDataTest, FirstCopyTakesOverAndLoadsLaterCopiesStayPassive) {
    storage.files[kPath] = savedWithCash(70);
    Engine engine;
    UserData& first = addProfile(engine);
    ASSERT_EQ(UserData::Instance.get(), &first);
    EXPECT_EQ(first.cash, 70);

    // The file changes after the first copy has read it, so a second copy that loaded would show
    // 900 instead of 0.
    storage.files[kPath] = savedWithCash(900);
    UserData& second = addProfile(engine, "second");
    EXPECT_EQ(UserData::Instance.get(), &first);
    EXPECT_EQ(second.cash, 0) << "the second copy does not load";

    first.cash = 5;
    second.cash = 999;
    const int writesBefore = storage.writes;
    engine.applicationPause(true);
    engine.applicationPause(false);
    EXPECT_EQ(storage.writes - writesBefore, 2)
        << "one save per notification, both ways, by the live copy only";
    EXPECT_EQ(cashIn(storage.files[kPath]), 5);
}

TEST_F(UserDataTest, CopyDestroyedWithItsSceneCountsAsAbsent) {
    Engine engine;
    engine.registerScene(1, [](Engine& e) { addProfile(e); });
    engine.loadSceneNow(1);
    // A Ref turns false once its object is destroyed, so the old copy can be checked after the
    // reload without a dangling pointer.
    engine::Ref<UserData> first = UserData::Instance;
    ASSERT_TRUE(first);
    first->cash = 33;
    first->Save();
    first->tgames = 4; // changed after the last save: lost with the reload

    engine.loadScene(1);
    engine.frame(0.02f);
    EXPECT_FALSE(first) << "destroyed with its scene";
    ASSERT_TRUE(UserData::Instance) << "the reloaded scene's copy took over";
    EXPECT_EQ(UserData::Instance->cash, 33) << "the new copy read the file anew";
    EXPECT_EQ(UserData::Instance->tgames, 0);

    engine.destroy(UserData::Instance->gameObject());
    EXPECT_FALSE(UserData::Instance);
}

TEST_F(UserDataTest, FailedSaveLeavesTheOldFileAndTheProfile) {
    storage.files[kPath] = savedWithCash(12);
    UserData p;
    p.Load();
    p.cash = 40;
    storage.failWrites = true;
    p.Save();
    EXPECT_EQ(cashIn(storage.files[kPath]), 12);
    EXPECT_EQ(p.cash, 40);
    storage.failWrites = false;
    p.Save();
    EXPECT_EQ(cashIn(storage.files[kPath]), 40);
}

TEST_F(UserDataTest, UnreadableFileIsKeptAsideBeforeTheNextSave) {
    // Cut to 300 bytes; a whole profile saved to disk in a later test has 622, so the decoder runs
    // out of data.
    const std::string damaged = savedWithCash(500).substr(0, 300);
    const std::vector<std::function<void()>> breakages = {
        [&] { storage.files[kPath] = damaged; },
        [&] {
            storage.files[kPath] = damaged;
            storage.failReads = true;
        },
    };
    for (std::size_t i = 0; i < breakages.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "damaged" : "unreadable");
        storage.files.clear();
        storage.failReads = false;
        storage.asideCount = 0;
        breakages[i]();
        UserData p;
        p.Load();
        EXPECT_EQ(p.cash, 0);
        EXPECT_EQ(storage.files.size(), 1u) << "loading leaves the file alone";
        // Reading works again before the save, so the save must go by the failed load it remembers
        // and not by a new error.
        storage.failReads = false;
        p.cash = 8;
        // The first save moves the damaged file aside and writes a new one; the second finds
        // nothing to keep and only overwrites, which leaves two files.
        p.Save();
        p.Save();
        EXPECT_EQ(storage.files["/data/ZOPH.dat.bad-1"], damaged);
        EXPECT_EQ(cashIn(storage.files[kPath]), 8);
        EXPECT_EQ(storage.files.size(), 2u) << "kept aside once";
    }
}

TEST_F(UserDataTest, SaveThatCannotKeepTheDamagedFileAsideWritesNothing) {
    storage.files[kPath] = "junk";
    UserData p;
    p.Load();
    storage.failWrites = true; // moving aside fails too
    p.Save();
    EXPECT_EQ(storage.files, (std::map<std::string, std::string>{{kPath, "junk"}}));
}

template <class T> struct MendCase {
    const char* name;
    T UserData::*field;
    T stored;
    T loaded;
};

TEST_F(UserDataTest, LoadMendsValuesThatNoRunWrites) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Two kinds of repair: purchases go to the nearest allowed value, so 3 becomes 1 for bought0
    // and 2 for bought1, while chero outside 0 to 3 goes back to 0, so 4 becomes 0 and not 3.
    // Negative records become 0; cash and hero0 load as stored.
    const MendCase<int> ints[] = {
        {"bought0", &UserData::bought0, 3, 1},
        {"bought1", &UserData::bought1, 3, 2},
        {"bought1", &UserData::bought1, 2, 2},
        {"bought2", &UserData::bought2, -1, 0},
        {"bought3", &UserData::bought3, kMax, 1},
        {"bought4", &UserData::bought4, 9, 2},
        {"bought5", &UserData::bought5, kMin, 0},
        {"bought5", &UserData::bought5, 1, 1},
        {"rlongest", &UserData::rlongest, -5, 0},
        {"rlongest", &UserData::rlongest, 250, 250},
        {"rcoins", &UserData::rcoins, -1, 0},
        {"rfront", &UserData::rfront, -1, 0},
        {"rback", &UserData::rback, -1, 0},
        {"rhits", &UserData::rhits, kMin, 0},
        {"cash is no record", &UserData::cash, -40, -40},
        {"hero0 as stored", &UserData::hero0, 0, 0},
        {"chero", &UserData::chero, 4, 0},
        {"chero", &UserData::chero, -1, 0},
        {"chero", &UserData::chero, kMax, 0},
        {"chero", &UserData::chero, 3, 3},
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN, the infinities and negative values load as 0; finite positive values such as 12.25 and
    // 3.5 come back unchanged.
    const MendCase<float> floats[] = {
        {"ralt", &UserData::ralt, std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {"ralt", &UserData::ralt, inf, 0.0f},
        {"ralt", &UserData::ralt, -inf, 0.0f},
        {"ralt", &UserData::ralt, -1.5f, 0.0f},
        {"ralt", &UserData::ralt, 12.25f, 12.25f},
        {"rair", &UserData::rair, -std::numeric_limits<float>::signaling_NaN(), 0.0f},
        {"rair", &UserData::rair, inf, 0.0f},
        {"rair", &UserData::rair, -0.01f, 0.0f},
        {"rair", &UserData::rair, 3.5f, 3.5f},
    };
    // The auto parameters let one lambda serve int and float fields. Two separate profiles share
    // only the file, so the result has passed through storage, and the empty loadFailure() shows
    // that a repaired value does not count as a damaged file.
    auto roundTrip = [&](auto field, auto stored) {
        UserData saved;
        saved.*field = stored;
        saved.Save();
        UserData loaded;
        loaded.Load();
        EXPECT_EQ(loaded.loadFailure(), "");
        return loaded.*field;
    };
    for (const auto& c : ints) EXPECT_EQ(roundTrip(c.field, c.stored), c.loaded) << c.name << " " << c.stored;
    for (const auto& c : floats)
        EXPECT_EQ(roundTrip(c.field, c.stored), c.loaded) << c.name << " " << c.stored;
}

TEST_F(UserDataTest, GamesCountStopsAtTheLargestInt) {
    UserData p;
    p.tgames = std::numeric_limits<int>::max() - 1;
    p.addGame();
    p.addGame();
    EXPECT_EQ(p.tgames, std::numeric_limits<int>::max());
}

TEST_F(UserDataTest, FamiliesByIndexReachTheNamedFields) {
    UserData p;
    struct Family {
        int (UserData::*get)(int) const;
        void (UserData::*set)(int, int);
        int first;
        std::vector<int UserData::*> fields;
    };
    const Family families[] = {
        {&UserData::hero,
         &UserData::setHero,
         0,
         {&UserData::hero0, &UserData::hero1, &UserData::hero2, &UserData::hero3}},
        {&UserData::bought,
         &UserData::setBought,
         0,
         {&UserData::bought0, &UserData::bought1, &UserData::bought2, &UserData::bought3, &UserData::bought4,
          &UserData::bought5}},
        {&UserData::ch, &UserData::setCh, 1, {&UserData::ch1, &UserData::ch2, &UserData::ch3}},
    };
    for (const Family& f : families) {
        for (std::size_t k = 0; k < f.fields.size(); ++k) {
            const int index = f.first + static_cast<int>(k);
            (p.*f.set)(index, 100 + index);
            // Setter and getter are checked apart, each against the field itself: for ch1 the
            // setter writes 101, then -1 is put in the field directly and read through the getter.
            EXPECT_EQ(p.*f.fields[k], 100 + index);
            p.*f.fields[k] = -index;
            EXPECT_EQ((p.*f.get)(index), -index);
        }
        // One below the family, one above and two far off; for ch, which starts at 1, these are 0,
        // 4, -1000 and 1000.
        for (int outside : {f.first - 1, f.first + static_cast<int>(f.fields.size()), -1000, 1000}) {
            (p.*f.set)(outside, 77);
            EXPECT_EQ((p.*f.get)(outside), 0);
        }
    }
    int sevens = 0;
    for (const auto& field : UserData::fields()) sevens += field.asInt && p.*field.asInt == 77;
    EXPECT_EQ(sevens, 0) << "an index outside its family writes nowhere";
}

TEST_F(UserDataTest, WithoutStorageLoadAndSaveDoNothing) {
    testsupport::ScopedServices none{{}};
    UserData p;
    p.cash = 3;
    p.Load();
    p.Save();
    EXPECT_EQ(p.cash, 3);
}

TEST(UserDataOnDisk, FreshDataFolderGivesTheDefaultProfileAndWritesNothing) {
    UserData::Instance.reset();
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path() / "new" / "rampflight");
    testsupport::ScopedServices services{{.storage = &storage}};
    {
        // The inner scope ends the engine and its profile before the file is examined, which also
        // empties the instance.
        Engine engine;
        UserData& p = addProfile(engine);
        EXPECT_EQ(UserData::Instance.get(), &p);
        EXPECT_EQ(p.hero0, 1);
        EXPECT_EQ(p.ch3, 2);
        EXPECT_EQ(p.cash, 0);
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "new" / "rampflight"));
        EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "new" / "rampflight"));
        p.cash = 21;
        engine.applicationPause(true);
    }
    EXPECT_FALSE(UserData::Instance);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "new" / "rampflight" / "ZOPH.dat"), 622u);
    UserData again;
    again.Load();
    EXPECT_EQ(again.cash, 21);
}

TEST(UserDataOnDisk, DamagedFileIsMovedAsideWithItsBytes) {
    UserData::Instance.reset();
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    testsupport::ScopedServices services{{.storage = &storage}};
    // The length is given because the text starts with a zero byte, where a plain literal would
    // end: 5 bytes and the 4 letters make 9.
    const std::string junk("\x00\x01\x00\x00\x00junk", 9);
    std::ofstream(dir.path() / "ZOPH.dat", std::ios::binary) << junk;

    UserData p;
    p.Load();
    p.rlongest = 64;
    p.Save();

    std::vector<std::filesystem::path> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("ZOPH.dat.bad-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
    UserData again;
    again.Load();
    EXPECT_EQ(again.rlongest, 64);
}

} // namespace
