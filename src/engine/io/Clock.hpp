#pragma once

#include "engine/core/Ticks.hpp"

namespace orvalin {

/// The wall clock. For the time that frames take, see `Time`.
class Clock {
public:
    static Clock& Instance();
    virtual ~Clock() = default;

    /// The local date and time.
    virtual Ticks Now() const = 0;
    virtual Ticks UtcNow() const = 0;

    /// The local midnight that began today.
    Ticks Today() const { return Now() / kTicksPerDay * kTicksPerDay; }
};

}  // namespace orvalin
