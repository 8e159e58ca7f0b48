#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/Shading.hpp"
#include "engine/render/Sprite.hpp"

namespace orvalin {

/// A sprite in the world, centred on its object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(const Sprite* picture = nullptr) : Picture(picture) {}

    const Sprite* Picture;
    /// In world units, stretching around the sprite's slice borders; without one it has its native size.
    std::optional<Vec2> Size;
    /// Laid over the tint in the same layer; it must outlive the renderer.
    const Shading* Shaded = nullptr;

    void Draw(DrawContext& context) override;
};

}  // namespace orvalin
