/*
 * Builds the desktop services in dependency order and publishes their addresses in the global
 * platform::services() table. Storage comes first and the folder lock second, so the services that
 * read files start only once the folder is settled. The table holds plain pointers into this
 * object, which is why the destructor empties it.
 */
#include "app/DesktopServices.hpp"

#include "platform/Services.hpp"
#include "platform/TimeZone.hpp"

#include <cstdlib>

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

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder,
                                 const platform::ConsentFlags& consent, platform::AdsMode ads,
                                 platform::SignInMode signIn, FolderUse use)
    : storage_(dataFolder), lock_(takeFolder(storage_, use)), prefs_(storage_), analytics_(storage_),
      gameServices_(storage_, platform::systemWallClock(), signIn),
      consent_(&prefs_, consent, platform::gdprFromTimeZone(platform::systemTimeZone([](const char* k) {
          return std::getenv(k);
      }))) {
    if (ads != platform::AdsMode::None) ads_.emplace(consent_, platform::houseAdTiming(ads));
    platform::Services& s = platform::services();
    s.storage = &storage_;
    s.prefs = &prefs_;
    s.analytics = &analytics_;
    s.gameServices = &gameServices_;
    // With an ad network, consent requests go through it, and it was itself built on consent_;
    // otherwise they reach consent_ directly.
    s.consent = ads_ ? static_cast<platform::Consent*>(&*ads_) : &consent_;
    s.adNetwork = ads_ ? &*ads_ : nullptr;
    s.web = &web_;
    s.links = &links_;
}

DesktopServices::~DesktopServices() {
    // Runs before the members are destroyed, so the table never points at dead services.
    platform::services() = {};
}

} // namespace app
