#include "platform/StorageDesktop.hpp"

#include "support/TempFolder.hpp"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/resource.h>

namespace {

using platform::StorageDesktop;
using platform::StorageError;
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/rampflight"},
        {"relative/data", "/home/p", "/home/p/.local/share/rampflight"},
        {"", "/home/p", "/home/p/.local/share/rampflight"},
        {nullptr, "/home/p", "/home/p/.local/share/rampflight"},
    };
    for (const Case& c : cases) {
        std::map<std::string, const char*> env = {{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}};
        auto lookup = [&](const char* name) -> const char* { return env.count(name) ? env[name] : nullptr; };
        EXPECT_EQ(StorageDesktop::defaultFolder(lookup), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(StorageDesktop, FolderIsMadeOnFirstUseAndNamedWithoutTrailingSeparator) {
    testsupport::TempFolder dir;
    const fs::path folder = dir.path() / "a" / "b";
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
    const std::string first = std::string("\x00\x01\x02", 3) + " first, longer than the second";
    storage.writeFile(path, first);
    EXPECT_TRUE(storage.exists(path));
    EXPECT_EQ(storage.readFile(path), first);
    storage.writeFile(path, "second");
    EXPECT_EQ(storage.readFile(path), "second");
    storage.writeFile(path, "");
    EXPECT_EQ(storage.readFile(path), "");
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"file.bin"});
}

// Makes every write past `bytes` in a file fail with "file too large", as a full disk would midway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(StorageDesktop, WriteThatFailsMidwayLeavesTheOldFile) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    const std::string old(622, 'o');
    storage.writeFile(path, old);
    {
        FileSizeLimit limit(100);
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
    fs::resize_file(base + "/huge", platform::Storage::kMaxFileBytes + 1);
    EXPECT_THROW(storage.readFile(base + "/huge"), StorageError);
    std::ofstream(base + "/plain") << "x";
    EXPECT_THROW(storage.writeFile(base + "/plain/inside", "y"), StorageError)
        << "no folder can be made there";
    EXPECT_FALSE(storage.exists(base + "/plain/inside"));
}

TEST(StorageDesktop, MoveAsideKeepsTheBytesAndNeverOverwrites) {
    testsupport::TempFolder dir;
    StorageDesktop storage(dir.path());
    const std::string path = storage.dataPath() + "/ZOPH.dat";
    storage.writeFile(path, "one");
    const std::string a = storage.moveAside(path);
    storage.writeFile(path, "two");
    const std::string b = storage.moveAside(path);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.starts_with(path + ".bad-"));
    EXPECT_TRUE(b.starts_with(path + ".bad-"));
    EXPECT_EQ(slurp(a), "one");
    EXPECT_EQ(slurp(b), "two");
    EXPECT_FALSE(storage.exists(path));
    EXPECT_THROW(storage.moveAside(path), StorageError);
}

} // namespace
