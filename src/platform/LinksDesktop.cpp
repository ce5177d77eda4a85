/*
 * Opens links by starting an external program, and finds installed apps by their desktop entries.
 * `open` lets `desktopLink` choose the address, starts the opener without waiting for it and
 * remembers its pid. Later calls to `open`, and the destructor, collect the openers that have
 * exited.
 */
#include "platform/LinksDesktop.hpp"

#include "platform/LinkRules.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

LinksDesktop::LinksDesktop(std::vector<std::string> opener, Env env)
    : opener_(std::move(opener)),
      env_(env ? std::move(env) : Env([](const char* k) { return std::getenv(k); })) {}

LinksDesktop::~LinksDesktop() {
    reap();
}

void LinksDesktop::reap() {
    // With WNOHANG, waitpid gives 0 for a child still running, which stays listed. A pid
    // (collected) or -1 (nothing to wait for) drops the entry. Uncollected children would linger
    // as zombies.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool LinksDesktop::open(std::string_view url) {
    reap();
    const std::optional<std::string> link = desktopLink(url);
    if (!link || opener_.empty()) return false;
    std::vector<std::string> args = opener_;
    args.push_back(*link);
    std::vector<char*> argv;
    // Pointers are taken only once `args` is complete, since a later push_back could move the
    // strings and leave `argv` dangling.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The opener's chatter stays out of the game's own output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, 0 for success. True from here means the opener
    // started, not that it managed to show the address.
    if (failed) return false;
    children_.push_back(pid);
    return true;
}

std::vector<std::string> LinksDesktop::applicationFolders() const {
    std::vector<std::string> roots;
    const char* home = env_("XDG_DATA_HOME");
    const char* userHome = env_("HOME");
    // An empty variable counts as unset. With neither variable usable there is simply no per-user
    // folder.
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
    // Also keeps slashes out of the file name built below.
    if (!isReverseDomainName(bundleId)) return false;
    const std::string entry = std::string(bundleId) + ".desktop";
    for (const std::string& folder : applicationFolders()) {
        std::error_code ec;
        // With `ec`, a folder that is missing or cannot be read counts as not found instead of
        // throwing.
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / entry, ec)) return true;
    }
    return false;
}

} // namespace platform
