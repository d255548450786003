/*
 * Counts calls of the global operator new for each thread, so that a caller can subtract two
 * readings around a piece of work.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t bench::AllocationCount() {
    return count;
}

// The sanitizers bring operators of their own.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif
