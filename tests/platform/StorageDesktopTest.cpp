/*
 * Tests the file storage of the desktop game against real folders. A write must replace a whole
 * file or leave the old one untouched, and a read must refuse anything that is not a regular file
 * of acceptable size. Failures throw StorageError and are also told on a notice stream, which
 * several tests pass in so that they can compare the text. Other tests cover unreadable files
 * moved aside under new names and temporaries swept up after interrupted writes.
 */
#include "platform/StorageDesktop.hpp"

#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::StorageDesktop;
using platform::StorageError;
namespace fs = std::filesystem;

// Reads the disk without going through StorageDesktop, so that its writes are checked
// independently. A file that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory iteration has no fixed order, hence the sort. It goes by byte value, so "ZOPH.dat"
// comes before "elsewhere". Comparing the full list also reveals stray temporaries.
std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StorageDesktop, DefaultFolderFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts when it is an absolute path. A relative, empty or unset value falls
    // back to .local/share under HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/rampflight"},
        {"relative/data", "/home/p", "/home/p/.local/share/rampflight"},
        {"", "/home/p", "/home/p/.local/share/rampflight"},
        {nullptr, "/home/p", "/home/p/.local/share/rampflight"},
    };
    for (const Case& c : cases) {
        std::map<std::string, const char*> env = {{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}};
        // A key with a null value is still found and returned as null, which is how getenv reports
        // an unset variable.
        auto lookup = [&](const char* name) -> const char* { return env.count(name) ? env[name] : nullptr; };
        EXPECT_EQ(StorageDesktop::defaultFolder(lookup), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(StorageDesktop, FolderIsMadeOnFirstUseAndNamedWithoutTrailingSeparator) {
    testsupport::TempFolder dir;
    const fs::path folder = dir.path() / "a" / "b";
    // Constructing the storage touches nothing. The call to dataPath() makes the folder, together
    // with its missing parent "a", and drops both trailing slashes.
    StorageDesktop storage(folder.string() + "//");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(storage.dataPath(), folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(StorageDesktop, WritesReplaceWholeFilesAndLeaveNothingElse) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string path = storage.dataPath() + "/file.bin";
    EXPECT_FALSE(storage.exists(path));
    // The length 3 keeps the leading zero byte, which would otherwise end the literal at once. As
    // the next content is shorter, any tail left over from this one would show up in the
    // comparison.
    const std::string first = std::string("\x00\x01\x02", 3) + " first, longer than the second";
    storage.writeFile(path, first);
    EXPECT_TRUE(storage.exists(path));
    EXPECT_EQ(storage.readFile(path), first);
    storage.writeFile(path, "second");
    EXPECT_EQ(storage.readFile(path), "second");
    storage.writeFile(path, "");
    EXPECT_EQ(storage.readFile(path), "");
    // After three writes the folder holds the one file, so no temporary stays behind.
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"file.bin"});
}

TEST(StorageDesktop, WriteThatFailsMidwayLeavesTheOldFile) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    const std::string old(622, 'o');
    storage.writeFile(path, old);
    {
        // With files limited to 100 bytes, writing 622 fails partway. The block ends the limit
        // before the results are checked.
        testsupport::FileSizeLimit limit(100);
        EXPECT_THROW(storage.writeFile(path, std::string(622, 'n')), StorageError);
    }
    EXPECT_EQ(slurp(path), old);
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"ZOPH.dat"})
        << "the partial temporary file is gone";
}

TEST(StorageDesktop, ReadsRefuseMissingFoldersAndOversizedFiles) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string base = storage.dataPath();
    EXPECT_THROW(storage.readFile(base + "/missing"), StorageError);
    EXPECT_THROW(storage.readFile(base), StorageError) << "a folder is not a file";
    { std::ofstream(base + "/huge") << ""; }
    // Sets the size to one byte over the limit without writing that many bytes.
    fs::resize_file(base + "/huge", platform::Storage::kMaxFileBytes + 1);
    EXPECT_THROW(storage.readFile(base + "/huge"), StorageError);
    std::ofstream(base + "/plain") << "x";
    // "plain" is a regular file, so there can be no folder of that name to put "inside" into.
    EXPECT_THROW(storage.writeFile(base + "/plain/inside", "y"), StorageError)
        << "no folder can be made there";
    EXPECT_FALSE(storage.exists(base + "/plain/inside"));
}

TEST(StorageDesktop, AFileTooLargeToBeReadBackIsNotWritten) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string path = storage.dataPath() + "/prefs.json";
    storage.writeFile(path, "old");
    // One byte over what readFile accepts. Writing it would replace a good file with one that
    // could never be loaded, so the old content has to stay.
    EXPECT_THROW(storage.writeFile(path, std::string(platform::Storage::kMaxFileBytes + 1, 'x')),
                 StorageError);
    EXPECT_EQ(slurp(path), "old");
    EXPECT_TRUE(storage.writesFailed());
    // Exactly at the limit both directions work, so reading and writing agree on the same bound.
    storage.writeFile(path, std::string(platform::Storage::kMaxFileBytes, 'x'));
    EXPECT_EQ(storage.readFile(path).size(), platform::Storage::kMaxFileBytes);
}

TEST(StorageDesktop, MoveAsideKeepsTheBytesAndNeverOverwrites) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    storage.writeFile(path, "one");
    const std::string a = storage.moveAside(path);
    storage.writeFile(path, "two");
    // Both moves may fall within the same second, so a time stamp alone would not keep the two
    // names apart.
    const std::string b = storage.moveAside(path);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.starts_with(path + ".bad-"));
    EXPECT_TRUE(b.starts_with(path + ".bad-"));
    EXPECT_EQ(slurp(a), "one");
    EXPECT_EQ(slurp(b), "two");
    EXPECT_FALSE(storage.exists(path));
    // With the file already moved there is nothing left to put aside, and that is an error rather
    // than a silent success.
    EXPECT_THROW(storage.moveAside(path), StorageError);
}

TEST(StorageDesktop, AFifoInPlaceOfAFileIsRefusedWithoutWaiting) {
    testsupport::TempFolder dir;
    std::ostringstream notices;
    StorageDesktop storage(dir.path(), notices);
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so the read runs on its
    // own thread. The future from std::async waits for its task when destroyed, so a stuck read
    // must be released before the test can return.
    auto read = std::async(std::launch::async, [&] { return storage.readFile(path); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the stuck read go so that the test can end.
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "reading a FIFO waits for a writer";
    }
    EXPECT_THROW(read.get(), StorageError);
    // exists() still answers true: something has the name, even though it cannot be read as a
    // file.
    EXPECT_TRUE(storage.exists(path));
    EXPECT_EQ(notices.str(),
              "rampflight: cannot read " + path + ": not a regular file; the game goes on without it\n");
}

TEST(StorageDesktop, EveryFileThatFailsIsToldOnceWithItsPathAndWrittenOffAsLost) {
    testsupport::TempFolder dir;
    const fs::path notAFolder = dir.path() / "data";
    std::ofstream(notAFolder) << "a file where the folder should be";
    std::ostringstream notices;
    StorageDesktop storage(notAFolder, notices);
    EXPECT_FALSE(storage.writesFailed());
    const std::string base = storage.dataPath();
    // Three failed writes give two notices: the second attempt at ZOPH.dat throws again but is not
    // told again.
    for (const char* name : {"/ZOPH.dat", "/ZOPH.dat", "/prefs.json"})
        EXPECT_THROW(storage.writeFile(base + name, "x"), StorageError);
    EXPECT_TRUE(storage.writesFailed());
    EXPECT_EQ(notices.str(), "rampflight: cannot save " + base +
                                 "/ZOPH.dat: Not a directory; the game goes on, but this is not kept\n"
                                 "rampflight: cannot save " +
                                 base +
                                 "/prefs.json: Not a directory; the game goes on, but this is not kept\n");

    // Failure is remembered per storage object, so a new one over a working folder starts clean
    // even though it shares the notice stream.
    StorageDesktop fine(dir.path(), notices);
    fine.writeFile(fine.dataPath() + "/ZOPH.dat", "x");
    EXPECT_FALSE(fine.writesFailed());
}

TEST(StorageDesktop, AReadOnlyFolderIsToldAsSuchForEveryFileItRefuses) {
    // Root is not bound by permission bits, so the writes below would succeed and the test would
    // mean nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    testsupport::TempFolder dir;
    std::ostringstream notices;
    StorageDesktop storage(dir.path(), notices);
    const std::string base = storage.dataPath();
    // Set after dataPath() has run, as the folder has to exist by then. Read and execute rights
    // allow looking inside but not creating anything.
    fs::permissions(base, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(storage.writeFile(base + "/ZOPH.dat", "x"), StorageError);
    // The replays folder does not exist and cannot be made here. The notice has to give that first
    // cause, Permission denied, and not the "No such file" that opening a file in the missing
    // folder would give.
    EXPECT_THROW(storage.writeFile(base + "/replays/best-giraffe.rfr", "x"), StorageError);
    // Rights are given back before the checks, so the folder can be emptied again whatever they
    // find.
    fs::permissions(base, fs::perms::owner_all);
    const std::string said = notices.str();
    EXPECT_NE(said.find(base + "/ZOPH.dat: Permission denied"), std::string::npos) << said;
    EXPECT_NE(said.find(base + "/replays/best-giraffe.rfr: Permission denied"), std::string::npos) << said;
    EXPECT_EQ(said.find("No such file"), std::string::npos) << said;
}

TEST(StorageDesktop, ALinkInAFilesPlaceIsNeitherReplacedNorWrittenThrough) {
    testsupport::TempFolder dir;
    std::ostringstream notices;
    StorageDesktop storage(dir.path(), notices);
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    const fs::path target = dir.path() / "elsewhere";
    std::ofstream(target) << "theirs";
    fs::create_symlink(target, path);
    // Renaming a temporary over the path would replace the link, and opening the path for writing
    // would change the file it points to. The checks below rule out both, and the listing shows
    // that no temporary is left.
    EXPECT_THROW(storage.writeFile(path, "ours"), StorageError);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(slurp(target), "theirs");
    EXPECT_TRUE(storage.writesFailed());
    EXPECT_NE(notices.str().find(path + ": it is a symbolic link"), std::string::npos) << notices.str();
    EXPECT_EQ(listing(dir.path()), (std::vector<std::string>{"ZOPH.dat", "elsewhere"}));
}

TEST(StorageDesktop, SweepTakesOnlyTemporariesOfInterruptedWrites) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path() / "data");
    const fs::path base = storage.dataPath();
    struct Case {
        const char* name;
        bool swept;
    };
    // A temporary is a file name, then ".tmp-", then exactly six letters or digits. Five or seven
    // characters, a dash among them, or nothing before ".tmp-" make it someone else's file.
    const Case files[] = {
        {"ZOPH.dat.tmp-Ab12Cd", true},
        {"prefs.json.tmp-zzzzzz", true},
        {"ZOPH.dat", false},
        {"ZOPH.dat.tmp-Ab12C", false},
        {"ZOPH.dat.tmp-Ab12Cd7", false},
        {"ZOPH.dat.tmp-Ab-2Cd", false},
        {".tmp-Ab12Cd", false},
        {"notes.txt", false},
    };
    // The same in a folder of the game's own (the replays), but not through a link to somewhere else.
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory(base / "replays");
    fs::create_directory_symlink(elsewhere, base / "linked");
    // The same set goes into the data folder, its subfolder and the folder behind the link, so the
    // three differ in nothing but how they are reached.
    for (const fs::path& folder : {fs::path(base), base / "replays", elsewhere})
        for (const Case& c : files) std::ofstream(folder / c.name) << "x";
    // The name fits the pattern, but it is a folder, so it has to survive.
    fs::create_directory(base / "folder.tmp-Ab12Cd");
    storage.sweepTemporaries();
    for (const Case& c : files) {
        EXPECT_EQ(fs::exists(base / c.name), !c.swept) << c.name;
        EXPECT_EQ(fs::exists(base / "replays" / c.name), !c.swept) << "replays/" << c.name;
        EXPECT_TRUE(fs::exists(elsewhere / c.name)) << "behind a link: " << c.name;
    }
    EXPECT_TRUE(fs::exists(base / "folder.tmp-Ab12Cd")) << "only files are ours";
}

TEST(StorageDesktop, MoveAsideKeepsOnlyTheNewestCopies) {
    testsupport::TempFolder dir;
    std::ostringstream notices;
    StorageDesktop storage(dir.path(), notices);
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    // Older copies, the ties of one second numbered 2 and 10 so that a plain sort of the names would fail.
    const std::string older[] = {".bad-20200101T000000Z", ".bad-20200101T000000Z-2",
                                 ".bad-20200101T000000Z-10", ".bad-20210101T000000Z"};
    // With the new copy there are five and three are kept, so the unnumbered one and number 2 go.
    // Sorted as plain text, "-10" comes before "-2", and the wrong one of the two would be
    // dropped.
    for (const std::string& suffix : older) std::ofstream(path + suffix) << "old";
    // Copies are counted per original file, so this one neither uses up a place nor is removed,
    // old as it is.
    std::ofstream(storage.dataPath() + "/prefs.json.bad-20200101T000000Z") << "another file's copy";
    storage.writeFile(path, "newest");
    const std::string newest = storage.moveAside(path);

    EXPECT_EQ(slurp(newest), "newest");
    // The new copy's name carries the current time, so it sorts after the one from 2021.
    EXPECT_EQ(
        listing(dir.path()),
        (std::vector<std::string>{"ZOPH.dat.bad-20200101T000000Z-10", "ZOPH.dat.bad-20210101T000000Z",
                                  fs::path(newest).filename().string(), "prefs.json.bad-20200101T000000Z"}));
    EXPECT_EQ(StorageDesktop::kKeptAside, 3u);
    EXPECT_EQ(notices.str(), "rampflight: " + path + " could not be read; it is kept as " + newest + "\n");
}

} // namespace
