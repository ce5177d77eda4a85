#pragma once

#include "platform/AnalyticsDesktop.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/GameServicesDesktop.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageDesktop.hpp"

#include <filesystem>

namespace app {

/// The desktop implementations of the platform services, registered in `platform::services()` for as long as
/// this object lives. Make it before any engine and keep it until the last one is gone.
class DesktopServices {
public:
    DesktopServices(const std::filesystem::path& dataFolder, platform::ConsentSettings consent);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    platform::StorageDesktop& storage() { return storage_; }
    platform::GameServicesDesktop& gameServices() { return gameServices_; }

private:
    platform::StorageDesktop storage_;
    platform::Prefs prefs_;
    platform::AnalyticsDesktop analytics_;
    platform::GameServicesDesktop gameServices_;
    platform::ConsentSettings consent_;
};

} // namespace app
