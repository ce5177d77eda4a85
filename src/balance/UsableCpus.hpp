#pragma once

namespace balance {

/// How many CPUs this process may run on: its affinity mask (as `taskset` or a container sets it), else
/// what the machine reports; at least one.
unsigned usableCpus();

} // namespace balance
