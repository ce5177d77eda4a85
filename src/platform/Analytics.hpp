#pragma once

#include <string_view>

namespace platform {

/// The analytics SDK's six error levels, in its order.
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

/// Lower-case name of a level ("info"), as written to the event log.
std::string_view severityName(ErrorSeverity severity);

/// The analytics SDK: one start-up call, then design events (a name of colon-separated parts and a float
/// value) and error events (a level and a message). Events sent before `initialize` are dropped, as the SDK
/// does.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Starts the SDK. Later calls change nothing.
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void designEvent(std::string_view name, float value) = 0;
    virtual void errorEvent(ErrorSeverity severity, std::string_view message) = 0;
};

} // namespace platform
