#pragma once

#include "platform/Analytics.hpp"
#include "platform/UtcTime.hpp"

#include <filesystem>

namespace platform {

/// Desktop analytics: after `initialize`, each event becomes one JSON object on its own line appended to
/// "analytics.jsonl" in the data folder:
///   {"time":"2026-12-23T09:37:00.125Z","kind":"design","name":"Button:Quit","value":1.0}
///   {"time":"...","kind":"error","severity":"info","message":"..."}
/// A line that cannot be written is dropped; the game never hears of it.
class AnalyticsDesktop : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsDesktop(std::filesystem::path dataFolder, WallClock clock = systemWallClock());

    void initialize() override { initialized_ = true; }
    bool initialized() const override { return initialized_; }
    void designEvent(std::string_view name, float value) override;
    void errorEvent(ErrorSeverity severity, std::string_view message) override;

    std::filesystem::path logPath() const { return folder_ / kFileName; }

private:
    void append(const std::string& line);

    std::filesystem::path folder_;
    WallClock clock_;
    bool initialized_ = false;
};

} // namespace platform
