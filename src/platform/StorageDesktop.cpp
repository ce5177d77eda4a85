#include "platform/StorageDesktop.hpp"

#include "platform/UtcTime.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char* kAppFolder = "rampflight";
// Enough for any real clash of names made within the same second.
constexpr int kMaxAsideAttempts = 1000;

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
    throw StorageError(what + " " + path + ": " + std::strerror(err));
}

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports the result, since a failed close can mean lost data.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

std::string withoutTrailingSeparators(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Makes a finished rename durable. Some file systems cannot sync a folder; the file itself is already safe
// and in place by then, so that is not reported as a failure.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

StorageDesktop::StorageDesktop(std::filesystem::path folder)
    : path_(withoutTrailingSeparators(folder.string())) {}

std::filesystem::path StorageDesktop::defaultFolder(const EnvLookup& env) {
    const char* xdg = env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / kAppFolder;
    const char* home = env("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0')
        return std::filesystem::path(pw->pw_dir) / ".local" / "share" / kAppFolder;
    return std::filesystem::current_path() / kAppFolder;
}

std::filesystem::path StorageDesktop::defaultFolder() {
    return defaultFolder([](const char* name) -> const char* { return std::getenv(name); });
}

std::string StorageDesktop::dataPath() {
    if (!folderReady_ && !path_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
        // A folder that cannot be made shows up as an error of the first write.
        folderReady_ = !ec;
    }
    return path_;
}

bool StorageDesktop::exists(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    fail("cannot look up", path, errno);
}

std::string StorageDesktop::readFile(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fail("cannot look up", path, errno);
    if (!S_ISREG(st.st_mode)) throw StorageError("not a regular file: " + path);
    std::string out;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > kMaxFileBytes)
            throw StorageError("file too large: " + path);
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

void StorageDesktop::writeFile(const std::string& path, std::string_view bytes) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    std::string temp = path + ".tmp-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) fail("cannot create", temp, errno);
    temp = name.data();
    try {
        writeAll(fd.get(), bytes, temp);
        if (::fsync(fd.get()) != 0) fail("cannot sync", temp, errno);
        if (fd.close() != 0) fail("cannot close", temp, errno);
        if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot replace", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    syncFolder(folder);
}

std::string StorageDesktop::moveAside(const std::string& path) {
    const std::string base = path + ".bad-" + utcFileStamp(std::chrono::system_clock::now());
    for (int i = 1; i <= kMaxAsideAttempts; ++i) {
        std::string target = i == 1 ? base : base + "-" + std::to_string(i);
        if (exists(target)) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) fail("cannot move aside", path, errno);
        syncFolder(std::filesystem::path(path).parent_path().string());
        return target;
    }
    throw StorageError("no free name to move aside " + path);
}

} // namespace platform
