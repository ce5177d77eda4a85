/*
 * Counts the CPUs this process may run on, which its affinity mask can limit to fewer than the
 * machine has.
 */
#include "balance/UsableCpus.hpp"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace balance {

unsigned usableCpus() {
#ifndef __EMSCRIPTEN__ // a page has no affinity mask
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        const int allowed = CPU_COUNT(&mask);
        if (allowed > 0) return static_cast<unsigned>(allowed);
    }
#endif
    // hardware_concurrency() may return 0 when the number is unknown, hence the minimum of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace balance
