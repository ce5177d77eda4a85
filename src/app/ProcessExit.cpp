/*
 * Flushes buffered output by hand, because `_exit` skips the usual stdio cleanup.
 */
#include "app/ProcessExit.hpp"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace app {

void ProcessExit::now(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    _exit(status);
}

} // namespace app
