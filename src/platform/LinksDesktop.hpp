#pragma once

#include "platform/Links.hpp"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

/// Links on a Linux desktop. `open` starts the opener (by default `xdg-open`) with posix_spawn and the
/// address as its one argument: no shell ever sees it. A deep link (fb://, twitter://, instagram://) is
/// only opened when the desktop names a handler for its scheme (by default `xdg-mime query default
/// x-scheme-handler/<scheme>`): without one the opener would start only to fail, and the caller falls back
/// to the web page. `isInstalled` looks for "<id>.desktop" in the "applications" folder of each XDG data
/// folder.
class LinksDesktop : public Links {
public:
    using Env = std::function<const char*(const char*)>;

    /// `opener` is the program and its leading arguments; the address is appended. `handlerQuery` likewise,
    /// with "x-scheme-handler/<scheme>" appended: it prints the handler's name, or nothing.
    explicit LinksDesktop(std::vector<std::string> opener = {"xdg-open"}, Env env = {},
                          std::vector<std::string> handlerQuery = {"xdg-mime", "query", "default"});
    ~LinksDesktop() override;
    LinksDesktop(const LinksDesktop&) = delete;
    LinksDesktop& operator=(const LinksDesktop&) = delete;

    bool open(std::string_view url) override;
    bool isInstalled(std::string_view bundleId) override;

    /// Where desktop entries are looked for, in XDG order.
    std::vector<std::string> applicationFolders() const;

private:
    /// Collects openers that have exited, without waiting for the others.
    void reap();
    /// Whether the desktop names a program for links of `scheme`.
    bool hasHandler(std::string_view scheme) const;

    std::vector<std::string> opener_;
    std::vector<std::string> handlerQuery_;
    Env env_;
    std::vector<pid_t> children_;
};

} // namespace platform
