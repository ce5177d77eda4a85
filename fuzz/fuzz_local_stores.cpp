// Feeds arbitrary bytes to the two JSON files the game keeps of its own, the preferences and the local game
// services store: reading must never crash or blow up, and whatever is read must be saved as a file that
// reads back the same, never one the next start would refuse.

#include "platform/GameServicesStore.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* kPrefsPath = "/data/prefs.json";

void prefsRoundTrip(std::string_view bytes) {
    platform::StorageFake storage;
    storage.files[kPrefsPath] = std::string(bytes);
    platform::Prefs prefs(storage);
    (void)prefs.getInt("consent");
    (void)prefs.getString("consent");
    prefs.setInt("settings.sfxVolume", 40);
    if (!prefs.save()) std::abort();
    const std::string saved = storage.files[kPrefsPath];
    const int asideBefore = storage.asideCount;
    platform::Prefs again(storage);
    if (storage.asideCount != asideBefore || again.getInt("settings.sfxVolume") != 40) std::abort();
    if (!again.save() || storage.files[kPrefsPath] != saved) std::abort();
}

void servicesRoundTrip(std::string_view bytes) {
    const std::optional<platform::GameServicesStore> store = platform::GameServicesStore::fromJson(bytes);
    if (!store) return;
    const std::string saved = store->toJson();
    const std::optional<platform::GameServicesStore> again = platform::GameServicesStore::fromJson(saved);
    if (!again || again->toJson() != saved || saved.size() > platform::Storage::kMaxFileBytes) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    prefsRoundTrip(bytes);
    servicesRoundTrip(bytes);
    return 0;
}
