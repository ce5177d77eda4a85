#include "platform/StorageDesktop.hpp"

#include "platform/PosixFile.hpp"
#include "platform/UtcTime.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "rampflight";
// Enough for any real clash of names made within the same second.
constexpr int kMaxAsideAttempts = 1000;
// A temporary file is the target's name, this tag and mkostemp's six random letters.
constexpr std::string_view kTempTag = ".tmp-";
constexpr std::size_t kTempRandom = 6;
constexpr std::string_view kAsideTag = ".bad-";
// "20261224T205500Z"
constexpr std::size_t kStampLength = 16;

// Callers hand over errno as an argument, so it is saved before unwinding closes descriptors or
// unlinks a file, which could overwrite it.
[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
    throw StorageError(what, path, std::strerror(err));
}

// A folder given as "/games/ramp//" is kept as "/games/ramp". The root "/" becomes the empty
// string, for which `dataPath` has nothing to create.
std::string withoutTrailingSeparators(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

// The cast is needed because std::isalnum is undefined for negative values other than EOF, and a
// signed char is negative for bytes above 127.
bool isLetterOrDigit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Works from the end of the name, since the target's own name may hold anything, even the tag. In
// "a.tmp-Ab12Cd", 12 characters long, the tag must start at 12 - 6 - 5 = 1. At least one character
// has to stand before it, so ".tmp-Ab12Cd" alone does not match.
bool isTemporaryName(std::string_view name) {
    if (name.size() <= kTempTag.size() + kTempRandom) return false;
    const std::size_t tag = name.size() - kTempRandom - kTempTag.size();
    return name.substr(tag, kTempTag.size()) == kTempTag &&
           std::ranges::all_of(name.substr(tag + kTempTag.size()), isLetterOrDigit);
}

// A copy `moveAside` made of one file: its stamp and the number that broke a tie within the second.
struct AsideCopy {
    std::string stamp;
    // The first copy within a second has no number in its name and counts as 1; `renameAside`
    // numbers the next ones from 2.
    unsigned long tie = 1;
    fs::path path;
};

// With the prefix "save.bad-", the entry "save.bad-20261224T205500Z-12" gives the stamp
// "20261224T205500Z" and the tie 12. A name of another shape gives no value, which keeps it out of
// what `pruneAside` may delete.
std::optional<AsideCopy> asideCopy(const fs::path& entry, std::string_view prefix) {
    const std::string name = entry.filename().string();
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.size() < kStampLength) return std::nullopt;
    AsideCopy copy{std::string(rest.substr(0, kStampLength)), 1, entry};
    rest.remove_prefix(kStampLength);
    if (!rest.empty()) {
        // Accepts a dash and one to nine digits. The largest tie is then 999999999, which fits
        // even a 32-bit unsigned long, so stoul cannot overflow.
        if (rest.size() < 2 || rest.size() > 10 || rest[0] != '-' ||
            !std::ranges::all_of(rest.substr(1), isDigit))
            return std::nullopt;
        copy.tie = std::stoul(std::string(rest.substr(1)));
    }
    return copy;
}

// Makes a finished rename durable. Some file systems cannot sync a folder; the file itself is already safe
// and in place by then, so that is not reported as a failure.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string readWhole(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes. It changes nothing for the
    // regular files that are read below.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) fail("cannot open", path, errno);
    struct stat st {};
    // Asks about the open descriptor, not the path, so the type checked belongs to the very file
    // that is read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0) fail("cannot look up", path, errno);
    if (!S_ISREG(st.st_mode)) throw StorageError("cannot read", path, "not a regular file");
    std::string out;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            // A signal arrived before any byte was read, so nothing is lost by trying again.
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        if (n == 0) break;
        // Counted while reading, because a file can grow after it was opened. The test comes
        // before the append, so `out` never exceeds the cap, while a file of exactly kMaxFileBytes
        // is accepted.
        if (out.size() + static_cast<std::size_t>(n) > Storage::kMaxFileBytes)
            throw StorageError("cannot read", path, "file too large");
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

void replaceWhole(const std::string& path, std::string_view bytes) {
    // A file that the next start would refuse to read is not written: the old one stays.
    if (bytes.size() > Storage::kMaxFileBytes) throw StorageError("cannot write", path, "file too large");
    const std::string folder = fs::path(path).parent_path().string();
    if (!folder.empty()) {
        // Said here, or the temporary file's "No such file or directory" would hide the real reason.
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) throw StorageError("cannot create", folder, ec.message());
    }
    std::string temp = path + std::string(kTempTag) + std::string(kTempRandom, 'X');
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) fail("cannot create", temp, errno);
    temp = name.data();
    try {
        if (const int err = writeFully(fd.get(), bytes)) fail("cannot write", temp, err);
        if (::fsync(fd.get()) != 0) fail("cannot sync", temp, errno);
        if (fd.close() != 0) fail("cannot close", temp, errno);
        // rename puts a plain file in a link's place: the link and where it leads would part in silence.
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw StorageError("cannot replace", path, "it is a symbolic link");
        if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot replace", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    syncFolder(folder);
}

bool existsAt(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link that points nowhere still counts as
    // existing.
    if (::lstat(path.c_str(), &st) == 0) return true;
    // ENOTDIR means that a parent in the path is itself a file, so nothing can exist below it.
    // Other errors, such as a refused permission, leave the answer unknown and are thrown instead
    // of being passed off as "missing".
    if (errno == ENOENT || errno == ENOTDIR) return false;
    fail("cannot look up", path, errno);
}

std::string renameAside(const std::string& path) {
    const std::string base = path + std::string(kAsideTag) + utcFileStamp(std::chrono::system_clock::now());
    for (int i = 1; i <= kMaxAsideAttempts; ++i) {
        std::string target = i == 1 ? base : base + "-" + std::to_string(i);
        // rename would silently replace an existing file, and with it an earlier copy from the
        // same second, so taken names are skipped: first the bare stamp, then "-2", "-3" and so
        // on.
        if (existsAt(target)) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) fail("cannot move aside", path, errno);
        syncFolder(fs::path(path).parent_path().string());
        return target;
    }
    throw StorageError("cannot move aside", path, "no free name");
}

} // namespace

StorageDesktop::StorageDesktop(fs::path folder, std::ostream& notices)
    : path_(withoutTrailingSeparators(folder.string())), notices_(notices) {}

StorageDesktop::StorageDesktop(fs::path folder) : StorageDesktop(std::move(folder), std::cerr) {}

fs::path StorageDesktop::defaultFolder(const EnvLookup& env) {
    const char* xdg = env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / kAppFolder;
    const char* home = env("HOME");
    if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / kAppFolder;
    // HOME can be unset or empty, for instance under a service manager; the user's entry in the
    // password database is asked next, and the current folder is the last resort.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0')
        return fs::path(pw->pw_dir) / ".local" / "share" / kAppFolder;
    return fs::current_path() / kAppFolder;
}

fs::path StorageDesktop::defaultFolder() {
    return defaultFolder([](const char* name) -> const char* { return std::getenv(name); });
}

std::string StorageDesktop::dataPath() {
    // Only success is remembered, so a folder that could not be made is tried again at the next
    // call.
    if (!folderReady_ && !path_.empty()) {
        std::error_code ec;
        fs::create_directories(path_, ec);
        // A folder that cannot be made shows up as an error of the first write.
        folderReady_ = !ec;
    }
    return path_;
}

bool StorageDesktop::exists(const std::string& path) {
    try {
        return existsAt(path);
    } catch (const StorageError& e) {
        tell("read", path, e);
        throw;
    }
}

std::string StorageDesktop::readFile(const std::string& path) {
    try {
        return readWhole(path);
    } catch (const StorageError& e) {
        tell("read", path, e);
        throw;
    }
}

void StorageDesktop::writeFile(const std::string& path, std::string_view bytes) {
    try {
        replaceWhole(path, bytes);
    } catch (const StorageError& e) {
        // Set before the exception goes on, so the loss stays on record even if the caller
        // swallows it.
        writesFailed_ = true;
        tell("save", path, e);
        throw;
    }
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    try {
        replaceWhole(path, bytes);
    } catch (const StorageError& e) {
        error = e.reason();
        return false;
    }
    return true;
}

std::string StorageDesktop::moveAside(const std::string& path) {
    std::string target;
    try {
        target = renameAside(path);
    } catch (const StorageError& e) {
        writesFailed_ = true;
        tell("set aside", path, e);
        throw;
    }
    notices_ << "rampflight: " << path << " could not be read; it is kept as " << target << std::endl;
    // Runs after the rename, so the new copy is among those counted against kKeptAside.
    pruneAside(path);
    return target;
}

std::vector<std::string> StorageDesktop::listFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        // A folder that does not exist yet holds no files, so the answer is an empty list and not
        // an error.
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return names;
        const StorageError e("cannot list", folder, ec.message());
        tell("read", folder, e);
        throw e;
    }
    for (const fs::directory_entry& entry : it) {
        std::error_code kind;
        // is_regular_file follows links, hence the second test that leaves out links to regular
        // files.
        if (entry.is_regular_file(kind) && !entry.is_symlink(kind))
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting gives callers the same order each time.
    std::ranges::sort(names);
    return names;
}

void StorageDesktop::removeFile(const std::string& path) {
    // A file that is already gone is the wanted result, so ENOENT counts as success.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
    const StorageError e("cannot remove", path, std::strerror(errno));
    writesFailed_ = true;
    tell("remove", path, e);
    throw e;
}

void StorageDesktop::tell(const char* doing, const std::string& path, const StorageError& error) {
    // Once per file and reason: a full disk refuses every save, and each file it cost is named once.
    if (!told_.insert(std::string(doing) + " " + path + ": " + error.reason()).second) return;
    notices_ << "rampflight: cannot " << doing << " " << path << ": " << error.reason()
             << (std::string_view(doing) == "read" ? "; the game goes on without it"
                                                   : "; the game goes on, but this is not kept")
             << std::endl;
}

void StorageDesktop::pruneAside(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + std::string(kAsideTag);
    std::vector<AsideCopy> copies;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec))
        if (auto copy = asideCopy(entry.path(), prefix)) copies.push_back(std::move(*copy));
    if (copies.size() <= kKeptAside) return;
    // Newest first. Stamps have a fixed width and run from year to second, so comparing them as
    // text compares times; ties are compared as numbers, which puts 10 after 9.
    std::ranges::sort(copies, [](const AsideCopy& a, const AsideCopy& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.tie > b.tie;
    });
    // With five copies, indexes 0 to 2 stay and 3 and 4 are removed.
    for (std::size_t i = kKeptAside; i < copies.size(); ++i) fs::remove(copies[i].path, ec);
}

void StorageDesktop::sweepTemporaries() {
    // The game's files live in the data folder and the folders right in it (the replays).
    std::vector<fs::path> folders{dataPath()};
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataPath(), ec)) {
        std::error_code kind;
        if (entry.is_directory(kind) && !entry.is_symlink(kind)) folders.push_back(entry.path());
    }
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            std::error_code kind;
            if (entry.is_regular_file(kind) && !entry.is_symlink(kind) &&
                isTemporaryName(entry.path().filename().string()))
                fs::remove(entry.path(), kind);
        }
    }
}

} // namespace platform
