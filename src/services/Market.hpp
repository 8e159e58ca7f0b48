#pragma once

namespace orvalin::services {

/// How our servers and purchase records name the market that this build belongs to.
inline constexpr char kMarketDivision[] = "AOS";

}  // namespace orvalin::services
