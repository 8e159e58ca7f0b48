#pragma once

#include "engine/core/Affine.hpp"

namespace orvalin {

/// The screen that the game is laid out for, in reference pixels.
inline constexpr Vec2 kReferenceScreen{720, 1280};

/// The device's screen in reference pixels: the reference screen, grown on one side to the device's proportions.
Vec2 ScreenInReferencePixels();

/// The part of the world that a camera sees. Its width follows from what it is shown on.
struct View {
    /// That of the main camera, or else the reference screen around the origin.
    static View Main();

    Vec2 Center{0, 0};
    float HalfHeight = 1;

    /// From the world to the pixels, counted from the top left, of a surface of that size.
    Affine ToSurface(Vec2 size) const;
};

}  // namespace orvalin
