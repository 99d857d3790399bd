#pragma once

#include <cstdint>

namespace kvl::bench {

/// How many times the program has allocated from the free store so far (every operator new of the benchmark
/// program is counted), so that a benchmark can report the allocations of the work it times.
std::uint64_t AllocationCount();

}  // namespace kvl::bench
