/*
 * Holds the one process-wide set of services and pumps game services, ads and web in that order,
 * skipping null ones.
 */
#include "platform/Services.hpp"

#include "platform/AdNetwork.hpp"
#include "platform/GameServices.hpp"
#include "platform/Web.hpp"

namespace platform {

Services& services() {
    static Services s;
    return s;
}

void pumpServices() {
    if (services().gameServices) services().gameServices->pump();
    if (services().adNetwork) services().adNetwork->pump();
    if (services().web) services().web->pump();
}

} // namespace platform
