#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

/// Sets (or, given null, unsets) one environment variable for a test and puts back what was there.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) before_ = was;
        put(value);
    }
    ~EnvOverride() { put(before_ ? before_->c_str() : nullptr); }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    void put(const char* value) const {
        if (value)
            ::setenv(name_.c_str(), value, 1);
        else
            ::unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> before_;
};

} // namespace testsupport
