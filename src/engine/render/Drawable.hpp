#pragma once

#include <optional>

#include "engine/core/Color.hpp"
#include "engine/io/Graphics.hpp"
#include "engine/render/Sorting.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin {

class DrawContext;

/// A component that shows while it is live. Below a canvas its object's units are reference pixels, elsewhere world
/// units.
class Drawable : public Component {
public:
    Color Tint;
    Blend Mode = Blend::Alpha;
    /// Without one it takes that of the canvas above it, or else the default.
    std::optional<Sorting> Sort;
    /// Below a canvas: whether its object's rectangle takes the pointer, however transparent it is.
    bool TakesPointer = false;

    virtual void Draw(DrawContext& context) = 0;
};

}  // namespace orvalin
