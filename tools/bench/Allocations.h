#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `new`.
size_t AllocationCount();

}  // namespace bench
