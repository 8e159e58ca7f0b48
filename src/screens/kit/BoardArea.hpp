#pragma once

#include "engine/scene/SceneObject.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens {

/// An empty object that keeps covering the playing field, wherever the banner and the screen's shape put its parent.
SceneObject& AddBoardArea(SceneObject& parent);

/// The game's layout has this much room for the ad banner; a taller one squeezes the board.
inline constexpr float kBannerRoom = 90;

/// Further than any screen reaches from the board.
inline constexpr float kOffScreen = 2000;
/// The lower controls, right below the board on every shape of screen.
inline constexpr float kTrayHeight = 218;

/// In a board area: all of the screen that lies above the field, and all that lies below it.
inline constexpr kit::Place kAboveBoard{{0, 1}, {1, 1}, {-kOffScreen, 0}, {kOffScreen, kOffScreen}};
inline constexpr kit::Place kBelowBoard{{0, 0}, {1, 0}, {-kOffScreen, -kOffScreen}, {kOffScreen, 0}};
/// What a tall screen shows below the lower controls.
inline constexpr kit::Place kBelowTray{{0, 0}, {1, 0}, {-kOffScreen, -kOffScreen}, {kOffScreen, -kTrayHeight}};

/// In a board area: the room for the lower controls, right below the field.
kit::Place TrayPlace();

}  // namespace orvalin::screens
