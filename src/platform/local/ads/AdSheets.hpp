#pragma once

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.hpp"

// What the local ad provider puts on the screen.

namespace orvalin::platform {

/// The strip along the top edge, switched off.
SceneObject& BuildBannerStrip();

/// The sheet "LocalAd".
void OpenInterstitialSheet(std::function<void()> onClosed);
/// The same with a countdown, at whose end `onWatched` runs unless the player has closed it.
void OpenRewardedSheet(std::function<void()> onWatched, std::function<void()> onClosed);

/// The sheet "LocalConsent". The back key closes it without an answer.
void OpenConsentSheet(std::function<void(std::optional<bool> hasAgreed)> onClosed);

}  // namespace orvalin::platform
