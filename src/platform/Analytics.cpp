/*
 * Maps error levels to the fixed words used in the event log.
 */
#include "platform/Analytics.hpp"

namespace platform {

std::string_view severityName(ErrorSeverity severity) {
    switch (severity) {
    case ErrorSeverity::Undefined:
        return "undefined";
    case ErrorSeverity::Debug:
        return "debug";
    case ErrorSeverity::Info:
        return "info";
    case ErrorSeverity::Warning:
        return "warning";
    case ErrorSeverity::Error:
        return "error";
    case ErrorSeverity::Critical:
        return "critical";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "undefined";
}

} // namespace platform
