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
/// The file only ever holds whole lines: a line that cannot be written in full (a full disk) is taken back
/// and dropped, and a partial line left by a process that died midway is cut off before the next one goes
/// out. The game never hears of a dropped line.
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
