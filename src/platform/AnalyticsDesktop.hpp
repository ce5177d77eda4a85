#pragma once

#include "platform/Analytics.hpp"
#include "platform/UtcTime.hpp"

#include <string>

namespace platform {

class Storage;

/// Desktop analytics: after `initialize`, each event becomes one JSON object on its own line appended to
/// "analytics.jsonl" in the data folder:
///   {"time":"2026-12-23T09:37:00.125Z","kind":"design","name":"Button:Quit","value":1.0}
///   {"time":"...","kind":"error","severity":"info","message":"..."}
/// Each line goes out in one append, so a crash never leaves half a line after a whole one. A line that
/// cannot be written is dropped; the game never hears of it.
class AnalyticsDesktop : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// `storage` gives the data folder and must outlive this.
    explicit AnalyticsDesktop(Storage& storage, WallClock clock = systemWallClock());

    void initialize() override { initialized_ = true; }
    bool initialized() const override { return initialized_; }
    void designEvent(std::string_view name, float value) override;
    void errorEvent(ErrorSeverity severity, std::string_view message) override;

    std::string logPath() const;

private:
    void append(const std::string& line);

    Storage& storage_;
    WallClock clock_;
    bool initialized_ = false;
};

} // namespace platform
