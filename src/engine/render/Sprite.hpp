#pragma once

#include "engine/core/Rect.hpp"

namespace orvalin {

/// A picture in the atlas.
struct Sprite {
    /// Atlas pixels a reference pixel.
    static constexpr float kDensity = 2;

    struct Borders {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
    };

    /// In atlas pixels from the top left.
    Rect Region;
    /// The margins that keep their size when it is stretched, in atlas pixels.
    Borders Slice;
    /// The same picture at half the size, for drawing it small; the smallest has none.
    const Sprite* Half = nullptr;
    /// The middle of the slices is opaque white, in it and in its half, so it can be filled with the tint alone.
    bool HasSolidMiddle = false;
    /// The middle of the slices is wholly transparent, in it and in its half, so a blended picture can leave it out.
    bool HasClearMiddle = false;

    /// In reference pixels.
    Vec2 NativeSize() const { return Region.Size() / kDensity; }
};

}  // namespace orvalin
