#pragma once

#include "engine/io/Clock.hpp"

namespace orvalin::platform {

/// The system's clock, in the system's time zone.
class SystemClock final : public Clock {
public:
    Ticks Now() const override;
    Ticks UtcNow() const override;
};

}  // namespace orvalin::platform
