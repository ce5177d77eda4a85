#pragma once

#include "platform/Services.hpp"

namespace testsupport {

/// Puts the given services in place for one test and restores the previous set afterwards.
class ScopedServices {
public:
    explicit ScopedServices(const platform::Services& set) : saved_(platform::services()) {
        platform::services() = set;
    }
    ~ScopedServices() { platform::services() = saved_; }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    platform::Services saved_;
};

} // namespace testsupport
