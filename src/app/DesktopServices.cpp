#include "app/DesktopServices.hpp"

#include "platform/Services.hpp"

namespace app {

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder, platform::ConsentSettings consent)
    : storage_(dataFolder), prefs_(storage_), analytics_(storage_), gameServices_(storage_),
      consent_(std::move(consent)) {
    platform::Services& s = platform::services();
    s.storage = &storage_;
    s.prefs = &prefs_;
    s.analytics = &analytics_;
    s.gameServices = &gameServices_;
    s.consent = &consent_;
}

DesktopServices::~DesktopServices() {
    platform::services() = {};
}

} // namespace app
