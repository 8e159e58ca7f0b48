/*
 * Keeps a count of heap allocations for each thread, which an AllocationCounter reads at its start
 * and subtracts later. The count rises in a sanitizer's hook, or else in replacements of malloc,
 * calloc and realloc that pass the request on to glibc. Frees leave the count as it is.
 */
#include "support/AllocationCounter.hpp"

#include <cstdlib>

#include "support/Sanitizers.hpp"

namespace {

// Initialised as a constant, so malloc can touch it before main without any set-up code.
constinit thread_local std::size_t allocations = 0;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
#if defined(ORVALIN_ADDRESS_SANITIZER) || defined(ORVALIN_THREAD_SANITIZER)

// The sanitizer's allocator must stay in place; it calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    ++allocations;
}

#else

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}
}

#endif
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace orvalin {

AllocationCounter::AllocationCounter() : _atStart(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - _atStart;
}

}  // namespace orvalin
