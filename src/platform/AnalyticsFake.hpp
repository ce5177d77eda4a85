#pragma once

#include "platform/Analytics.hpp"

#include <string>
#include <vector>

namespace platform {

/// Test analytics: records every call as it arrives, initialised or not, so a test can see exactly what the
/// game sent and when.
class AnalyticsFake : public Analytics {
public:
    struct Event {
        enum class Kind { Design, Error } kind;
        std::string name; ///< design events
        float value = 0.0f;
        ErrorSeverity severity = ErrorSeverity::Undefined; ///< error events
        std::string message;
        bool afterInitialize = false;
    };

    void initialize() override { ++initializeCalls; }
    bool initialized() const override { return initializeCalls > 0; }
    void designEvent(std::string_view name, float value) override {
        events.push_back({Event::Kind::Design, std::string(name), value, {}, {}, initialized()});
    }
    void errorEvent(ErrorSeverity severity, std::string_view message) override {
        events.push_back({Event::Kind::Error, {}, 0.0f, severity, std::string(message), initialized()});
    }

    int initializeCalls = 0;
    std::vector<Event> events;
};

} // namespace platform
