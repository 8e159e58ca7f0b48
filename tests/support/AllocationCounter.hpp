#pragma once

#include <cstddef>

namespace orvalin {

/// Counts the heap allocations that its thread makes after its construction, those of C libraries included.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _atStart;
};

}  // namespace orvalin
