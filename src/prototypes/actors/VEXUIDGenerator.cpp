#include "prototypes/actors/VEXUIDGenerator.hpp"

#include <algorithm>

#include "engine/io/Clock.hpp"

namespace orvalin::prototypes {
namespace {

constexpr int kSequenceBits = 12;
constexpr int kMachineBits = 10;
constexpr Ticks kTicksPerMillisecond = kTicksPerSecond / 1000;

}  // namespace

std::int64_t VEXUIDGenerator::Next() {
    const std::int64_t now = (Clock::Instance().UtcNow() - kUnixEpochTicks) / kTicksPerMillisecond;
    // When the clock is set back or a millisecond is used up, it runs ahead of the clock rather than wait for it.
    if (now > _millisecond || ++_sequence == 1 << kSequenceBits) {
        _millisecond = std::max(now, _millisecond + 1);
        _sequence = 0;
    }
    return _millisecond << (kMachineBits + kSequenceBits) | _sequence;
}

}  // namespace orvalin::prototypes
