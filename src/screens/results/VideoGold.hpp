#pragma once

#include <functional>

#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"

namespace orvalin::screens {

/// Makes a result's button pay gold for a video. It is locked from the tap on, and comes back only if the video is not
/// watched to its end. `onWatched`, if any, runs before the gold is paid.
void BindVideoGold(Button& button, Label& amountText, std::function<void()> onWatched = {});

}  // namespace orvalin::screens
