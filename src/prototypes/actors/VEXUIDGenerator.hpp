#pragma once

#include "prototypes/actors/IUIDGenerator.hpp"

namespace orvalin::prototypes {

/// Ids that rise with time: the milliseconds since 1970, then ten bits for datacenter and worker, both 0, then twelve
/// that count within the millisecond.
class VEXUIDGenerator final : public IUIDGenerator {
public:
    /// Draws and discards one id.
    VEXUIDGenerator() { Next(); }

    std::int64_t GetUID() override { return Next(); }

private:
    std::int64_t Next();

    std::int64_t _millisecond = -1;
    std::int64_t _sequence = 0;
};

}  // namespace orvalin::prototypes
