#pragma once

#include "platform/Links.hpp"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

/// Links on a Linux desktop. `open` starts the opener (by default `xdg-open`) with posix_spawn and the
/// address as its one argument: no shell ever sees it. `isInstalled` looks for "<id>.desktop" in the
/// "applications" folder of each XDG data folder.
class LinksDesktop : public Links {
public:
    using Env = std::function<const char*(const char*)>;

    /// `opener` is the program and its leading arguments; the address is appended.
    explicit LinksDesktop(std::vector<std::string> opener = {"xdg-open"}, Env env = {});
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

    std::vector<std::string> opener_;
    Env env_;
    std::vector<pid_t> children_;
};

} // namespace platform
