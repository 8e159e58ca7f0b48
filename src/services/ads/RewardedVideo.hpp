#pragma once

#include <functional>

namespace orvalin::services {

/// Shows the loaded rewarded video and later calls back, once, with whether it was watched. Without a loaded video it
/// answers false and never calls back. The callback outlives its caller, so capture handles.
bool ShowRewardedVideo(std::function<void(bool isWatched)> onResult);

}  // namespace orvalin::services
