/*
 * Counts ticks from the Unix epoch for UTC, and gets local time by adding the zone's offset at
 * that very moment; if the conversion to local time fails, Now gives UTC.
 */
#include "platform/desktop/SystemClock.hpp"

#include <chrono>
#include <ctime>

namespace orvalin::platform {

Ticks SystemClock::Now() const {
    const Ticks utc = UtcNow();
    const std::time_t seconds = (utc - kUnixEpochTicks) / kTicksPerSecond;
    std::tm local{};
    return ::localtime_r(&seconds, &local) ? utc + local.tm_gmtoff * kTicksPerSecond : utc;
}

Ticks SystemClock::UtcNow() const {
    using TickSpan = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
    return kUnixEpochTicks + std::chrono::floor<TickSpan>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace orvalin::platform
