#pragma once

#include "engine/io/Clock.hpp"

namespace orvalin {

/// A wall clock that moves only when it is told to, in a zone that is UTC.
class VirtualClock final : public Clock {
public:
    Ticks Now() const override { return _now; }
    Ticks UtcNow() const override { return _now; }

    void Set(Ticks now) { _now = now; }
    void Advance(double seconds) { _now += static_cast<Ticks>(seconds * kTicksPerSecond); }

private:
    Ticks _now = DateTime{2026, 3, 1, 10, 0, 0}.ToTicks();
};

}  // namespace orvalin
