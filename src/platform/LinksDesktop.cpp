/*
 * Opens links by starting an opener program, and tells whether an app is installed by looking for
 * its desktop entry file. An address first passes `desktopLink`; a scheme other than http or https
 * must also have a handler, which a second program is asked about. The opener is not waited for:
 * its pid is kept in `children_` and collected by a later `open` or the destructor. The handler
 * query is waited for, so opening a deep link can hold the caller for up to about the query's time
 * limit.
 */
#include "platform/LinksDesktop.hpp"

#include "platform/LinkRules.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Long enough for any desktop's answer; a query that hangs must not hold the game.
constexpr int kQueryTimeoutMs = 2000;
constexpr std::size_t kMaxAnswer = 4096;

// The pointers lead into the strings of `args`, which must outlive the result and stay unchanged
// until the spawn. The closing null marks the end of the list.
std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// The program's standard output, read until it ends; none when the time is up first.
std::optional<std::string> answerOf(int fd) {
    std::string answer;
    // The deadline is fixed once, so a program that trickles its output cannot stretch the wait
    // with each read.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buf[512];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the end of the output; a read error also ends it, with what has arrived so far.
        if (n <= 0) return answer;
        answer.append(buf, static_cast<std::size_t>(n));
        if (answer.size() > kMaxAnswer) return std::nullopt;
    }
}

} // namespace

// An empty `env` falls back to the process environment. It serves the folder lookup only; started
// programs get `environ`.
LinksDesktop::LinksDesktop(std::vector<std::string> opener, Env env, std::vector<std::string> handlerQuery)
    : opener_(std::move(opener)), handlerQuery_(std::move(handlerQuery)),
      env_(env ? std::move(env) : Env([](const char* k) { return std::getenv(k); })) {}

LinksDesktop::~LinksDesktop() {
    reap();
}

// waitpid gives 0 for a child still running, which stays listed. A finished child, or one that can
// no longer be waited for, is dropped. Without this, finished openers would linger as zombies.
void LinksDesktop::reap() {
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool LinksDesktop::open(std::string_view url) {
    reap();
    const std::optional<std::string> link = desktopLink(url);
    if (!link || opener_.empty()) return false;
    const std::string scheme = link->substr(0, link->find("://"));
    if (scheme != "http" && scheme != "https" && !hasHandler(scheme)) return false;
    std::vector<std::string> args = opener_;
    args.push_back(*link);
    std::vector<char*> argv = argvOf(args);
    // The opener's chatter stays out of the game's own output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number instead of setting errno. Success means that the opener
    // was started, not that it showed the page.
    if (failed) return false;
    children_.push_back(pid);
    return true;
}

bool LinksDesktop::hasHandler(std::string_view scheme) const {
    if (handlerQuery_.empty()) return false;
    std::vector<std::string> args = handlerQuery_;
    // For "fb" the last argument becomes "x-scheme-handler/fb".
    args.push_back("x-scheme-handler/" + std::string(scheme));
    std::vector<char*> argv = argvOf(args);
    int out[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy made on descriptor 1
    // loses that flag and stays open there.
    if (::pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (failed) {
        ::close(out[0]);
        return false;
    }
    // The end of the output can be seen only because our own write end is closed by now; otherwise
    // the read would wait until the deadline.
    const std::optional<std::string> answer = answerOf(out[0]);
    ::close(out[0]);
    // A query still running after its time is not waited for any longer.
    if (!answer) ::kill(pid, SIGKILL);
    // The child is collected after a kill too, and a signal that interrupts the wait just repeats
    // it.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A clean exit is not enough: blank output counts as no handler.
    return answer && answer->find_first_not_of(" \t\r\n") != std::string::npos && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The user's own folder comes first, then the shared ones. Empty variables count as unset.
std::vector<std::string> LinksDesktop::applicationFolders() const {
    std::vector<std::string> roots;
    const char* home = env_("XDG_DATA_HOME");
    const char* userHome = env_("HOME");
    if (home && *home)
        roots.emplace_back(home);
    else if (userHome && *userHome)
        roots.push_back(std::string(userHome) + "/.local/share");
    const char* dirs = env_("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        // Empty entries are skipped: "/a::/b" gives "/a" and "/b".
        if (colon > start) roots.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    for (std::string& r : roots) r += "/applications";
    return roots;
}

bool LinksDesktop::isInstalled(std::string_view bundleId) {
    // Such a name holds no slash and no empty label, so the entry cannot point outside the folders
    // searched.
    if (!isReverseDomainName(bundleId)) return false;
    const std::string entry = std::string(bundleId) + ".desktop";
    for (const std::string& folder : applicationFolders()) {
        std::error_code ec;
        // With `ec` a missing or unreadable folder counts as not found instead of throwing.
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / entry, ec)) return true;
    }
    return false;
}

} // namespace platform
