#pragma once

namespace platform {

/// The screen and system the game runs on, as the ad units are chosen by them.
struct DeviceScreen {
    enum class System { Desktop, Android, Ios };
    int width = 0; ///< pixels
    int height = 0;
    float dpi = 0.0f; ///< as the system reports it; 0 when it does not
    System system = System::Desktop;
};

/// The primary display as SDL sees it. Without a video subsystem (headless) a plain 1280×720 desktop screen
/// at 96 dpi. This build is never Android or iOS.
DeviceScreen deviceScreen();

} // namespace platform
