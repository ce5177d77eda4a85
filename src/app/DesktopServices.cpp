#include "app/DesktopServices.hpp"

#include "platform/Services.hpp"

namespace app {

namespace {

std::optional<platform::FolderLock> takeFolder(platform::StorageDesktop& storage, FolderUse use) {
    if (use == FolderUse::Look) return std::nullopt;
    std::optional<platform::FolderLock> lock(std::in_place, storage.dataPath());
    // With the folder held, a temporary file there can only be left over from a save that was cut short.
    if (lock->held()) storage.sweepTemporaries();
    return lock;
}

} // namespace

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder, platform::ConsentSettings consent,
                                 FolderUse use)
    : storage_(dataFolder), lock_(takeFolder(storage_, use)), prefs_(storage_), analytics_(storage_),
      gameServices_(storage_), consent_(std::move(consent)) {
    platform::Services& s = platform::services();
    s.storage = &storage_;
    s.prefs = &prefs_;
    s.analytics = &analytics_;
    s.gameServices = &gameServices_;
    s.consent = &consent_;
    s.web = &web_;
    s.links = &links_;
}

DesktopServices::~DesktopServices() {
    platform::services() = {};
}

} // namespace app
