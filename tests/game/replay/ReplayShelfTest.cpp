/*
 * Checks how the shelf files finished jumps: keep() writes a numbered "last-" replay, drops the
 * oldest beyond ten, and updates the hero's "best-" file when the jump went further. The tests put
 * jumps or stray files in a storage, call keep(), then look at best() and the file names left.
 * Most use the in-memory fake; the one about folders and FIFOs needs a real disk. Files the shelf
 * cannot use are expected to be renamed aside, not lost.
 */
#include "game/replay/ReplayShelf.hpp"

#include "game/replay/ReplayFile.hpp"
#include "platform/StorageDesktop.hpp"
#include "platform/StorageFake.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The smallest replay the tests need: the distance decides which jump is best, and the single
// frame makes it a jump with input.
game::Replay jump(int hero, int distance) {
    game::Replay r;
    r.gameVersion = RAMPFLIGHT_VERSION;
    r.hero = hero;
    r.ghost.distance = distance;
    r.summary = "distance " + std::to_string(distance);
    game::FrameInput f;
    f.dt = 1.0f / 60.0f;
    r.addFrame(f);
    return r;
}

TEST(ReplayShelf, KeepsTheLastTenAndDropsTheOldest) {
    platform::StorageFake storage;
    game::ReplayShelf shelf(storage);
    std::string newest;
    // Thirteen jumps with room for ten: numbers 1 to 3 drop out, 4 to 13 stay.
    for (int i = 1; i <= 13; ++i) newest = shelf.keep(jump(0, i));
    EXPECT_EQ(newest, "/data/replays/last-000013.rfr");
    std::vector<std::string> last;
    // The filter leaves out the hero's best file, which shares the folder. The checks of front and
    // back rely on the names being listed in order.
    for (const std::string& name : storage.listFiles("/data/replays"))
        if (name.starts_with("last-")) last.push_back(name);
    ASSERT_EQ(last.size(), static_cast<std::size_t>(game::ReplayShelf::kKeptLast));
    EXPECT_EQ(last.front(), "last-000004.rfr");
    EXPECT_EQ(last.back(), "last-000013.rfr");
    // Numbering goes on from the highest kept, whatever else is in the folder.
    storage.files["/data/replays/last-notes.txt"] = "mine";
    EXPECT_EQ(shelf.keep(jump(0, 1)), "/data/replays/last-000014.rfr");
    EXPECT_TRUE(storage.exists("/data/replays/last-notes.txt"));
}

TEST(ReplayShelf, NumberingGoesOnPastAnyWidthAndANameWithNoNextIsSetAside) {
    struct Case {
        std::vector<std::string> there;
        std::vector<std::string> newest; // after one keep, then another
        bool setAside;
    };
    // In turn: the number outgrows nine digits; names of mixed width count by value, so 42 leads
    // to 43; the largest signed 64-bit number has no next, so its file is moved away and numbering
    // starts at 1; a number too big for 64 bits is passed over and its file stays.
    const Case cases[] = {
        {{"last-999999999.rfr"}, {"last-1000000000.rfr", "last-1000000001.rfr"}, false},
        {{"last-000041.rfr", "last-42.rfr"}, {"last-000043.rfr", "last-000044.rfr"}, false},
        {{"last-9223372036854775807.rfr"}, {"last-000001.rfr", "last-000002.rfr"}, true},
        {{"last-000007.rfr", "last-99999999999999999999.rfr"}, {"last-000008.rfr", "last-000009.rfr"}, false},
    };
    for (const Case& c : cases) {
        platform::StorageFake storage;
        game::ReplayShelf shelf(storage);
        for (const std::string& name : c.there) storage.files["/data/replays/" + name] = "kept";
        for (const std::string& newest : c.newest)
            EXPECT_EQ(shelf.keep(jump(0, 1)), "/data/replays/" + newest) << c.there.back();
        EXPECT_EQ(storage.asideCount, c.setAside ? 1 : 0) << c.there.back();
        for (const std::string& name : c.there)
            EXPECT_EQ(storage.exists("/data/replays/" + name), !c.setAside) << name;
    }
    // Names of any width drop out oldest first.
    platform::StorageFake storage;
    game::ReplayShelf shelf(storage);
    storage.files["/data/replays/last-5.rfr"] = "kept";
    // Ten more jumps take numbers 6 to 15, which makes eleven files. Number 5 must go, although as
    // text "last-5" sorts after "last-000015".
    for (int i = 0; i < game::ReplayShelf::kKeptLast; ++i) shelf.keep(jump(0, 1));
    EXPECT_FALSE(storage.exists("/data/replays/last-5.rfr"));
    EXPECT_TRUE(storage.exists("/data/replays/last-000006.rfr"));
}

TEST(ReplayShelf, AFolderOrFifoAtTheBestIsSetAsideAndTheBestKept) {
    for (const bool fifo : {false, true}) {
        testsupport::TempFolder dir;
        std::ostringstream notices;
        platform::StorageDesktop storage(dir.path(), notices);
        game::ReplayShelf shelf(storage);
        // Nothing has been kept yet, so the folder must be made here before anything can be put at
        // the best's path.
        std::filesystem::create_directories(shelf.folder());
        const std::string best = shelf.bestPath(2);
        if (fifo) {
            // Opening a FIFO to read normally waits for a writer, so a shelf that simply opened
            // the path would hang here.
            ASSERT_EQ(::mkfifo(best.c_str(), 0600), 0);
        } else {
            // A file cannot be renamed over a folder, and one with something in it cannot simply
            // be removed either.
            std::filesystem::create_directories(best + "/inside");
        }
        shelf.keep(jump(2, 70));
        ASSERT_TRUE(shelf.best(2)) << fifo;
        EXPECT_EQ(shelf.best(2)->ghost.distance, 70);
        int aside = 0;
        // Counts exactly one: the thing in the way is moved once, and the new best is not moved
        // after it.
        for (const auto& entry : std::filesystem::directory_iterator(shelf.folder()))
            if (entry.path().filename().string().starts_with("best-pug.rfr.bad-")) ++aside;
        EXPECT_EQ(aside, 1) << (fifo ? "the FIFO" : "the folder") << " is kept aside: " << notices.str();
    }
}

TEST(ReplayShelf, EachHeroKeepsItsFurthestJump) {
    platform::StorageFake storage;
    game::ReplayShelf shelf(storage);
    shelf.keep(jump(1, 200));
    shelf.keep(jump(1, 150)); // shorter: the best stays
    shelf.keep(jump(2, 90));
    shelf.keep(jump(1, 260));
    ASSERT_TRUE(shelf.best(1));
    EXPECT_EQ(shelf.best(1)->ghost.distance, 260);
    EXPECT_EQ(shelf.best(2)->ghost.distance, 90);
    EXPECT_FALSE(shelf.best(0)) << "a hero never flown has no best";
    EXPECT_EQ(shelf.bestPath(3), "/data/replays/best-croco.rfr");
}

// Reading the bad file gives no best, so even a jump of 10 m takes the place. The old bytes must
// then turn up unchanged under a ".bad-" name.
TEST(ReplayShelf, ADamagedBestIsSetAsideNotWrittenOver) {
    platform::StorageFake storage;
    game::ReplayShelf shelf(storage);
    storage.files[shelf.bestPath(0)] = "not a replay";
    EXPECT_FALSE(shelf.best(0)) << "an unreadable best shows no ghost";
    shelf.keep(jump(0, 10));
    EXPECT_EQ(shelf.best(0)->ghost.distance, 10);
    bool keptAside = false;
    for (const auto& [path, bytes] : storage.files)
        keptAside |= path.starts_with(shelf.bestPath(0) + ".bad-") && bytes == "not a replay";
    EXPECT_TRUE(keptAside);
}

TEST(ReplayShelf, AFullDiskIsToldToTheCallerAndKeepsWhatWasThere) {
    platform::StorageFake storage;
    game::ReplayShelf shelf(storage);
    shelf.keep(jump(0, 50));
    // A copy of all names and bytes, so the comparison below would show a stray new file as well
    // as a changed or missing one.
    const auto before = storage.files;
    storage.failWrites = true;
    // 80 m beats the stored 50 m, so this jump calls for a new best as well as a new last file.
    EXPECT_THROW(shelf.keep(jump(0, 80)), platform::StorageError);
    EXPECT_EQ(storage.files, before);
}

} // namespace
