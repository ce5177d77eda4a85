#pragma once

namespace platform {

class Storage;
class Prefs;
class Analytics;
class GameServices;
class Consent;
class AdNetwork;
class Web;
class Links;

/// The platform services the game reaches, set up by the app (desktop implementations) or by a test (fakes).
/// A missing service is null; callers treat that as "not available" and carry on.
struct Services {
    Storage* storage = nullptr;
    Prefs* prefs = nullptr;
    Analytics* analytics = nullptr;
    GameServices* gameServices = nullptr;
    Consent* consent = nullptr;
    /// Null: no ad network at all (`--ads none`); nothing is shown or paid.
    AdNetwork* adNetwork = nullptr;
    Web* web = nullptr;
    Links* links = nullptr;
};

/// The process-wide set.
Services& services();

/// Lets the services deliver what completed since the last call (sign-in, reports, ad events, downloads).
/// Once a frame, on the game thread.
void pumpServices();

} // namespace platform
