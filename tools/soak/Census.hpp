#pragma once

#include <cstddef>
#include <string>

namespace orvalin::soak {

/// How much the running game holds.
struct Census {
    static Census Take();

    /// Throws `Finding` if there is more than in an `earlier` one of the same run, beyond what is made on first use.
    /// Both must have been taken with the menu at rest.
    void RequireNoGrowthSince(const Census& earlier) const;

    std::string Text() const;

    /// Without those that wait in a pool, which grows to the busiest moment of the run.
    std::size_t Objects = 0;
    std::size_t PooledObjects = 0;
    std::size_t Routines = 0;
    std::size_t Tweens = 0;
    std::size_t HeapBytes = 0;
};

}  // namespace orvalin::soak
