#pragma once

#include "engine/core/Affine.hpp"
#include "engine/core/Color.hpp"
#include "engine/render/Sprite.hpp"

namespace orvalin {

/// What a drawable draws through. It applies the drawable's blend mode and the groups and clips above it, but not its
/// tint: colours are used as they are given.
class DrawContext {
public:
    /// The units that positions and sizes are given in: those of the drawable's object, or those of the world.
    enum class Space { Object, World };

    /// Adds the whole sprite, unsliced, turned about its centre. Without a sprite the quad is solid.
    void AddSprite(const Sprite* picture, Vec2 center, Vec2 size, float degrees, Color tint,
                   Space space = Space::Object);

    /// Whether the drawable is below a canvas, where its object's units are reference pixels.
    bool IsOnCanvas() const { return _isOnCanvas; }

private:
    bool _isOnCanvas = false;
};

}  // namespace orvalin
