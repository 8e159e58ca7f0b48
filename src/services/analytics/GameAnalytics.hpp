#pragma once

#include <string>

namespace orvalin::services {

/// The game-analytics SDK, which counts launches by itself.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    virtual void Start(const std::string& build) = 0;
};

}  // namespace orvalin::services
