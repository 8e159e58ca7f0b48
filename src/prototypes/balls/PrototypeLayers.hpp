#pragma once

#include <cstdint>

namespace orvalin::prototypes {

inline constexpr int kBallLayer = 8;

/// The trial balls bounce off everything but one another.
inline constexpr std::uint32_t kObstacleMask = ~(1u << kBallLayer);

}  // namespace orvalin::prototypes
