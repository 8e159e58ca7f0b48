#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/Sprite.hpp"

namespace orvalin {

/// A picture that fills its object's rectangle, stretching around the sprite's slice borders. Borders that don't fit
/// shrink together, so a rounded box becomes a pill.
class Image : public Drawable {
public:
    /// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    explicit Image(const Sprite* picture = nullptr) : Picture(picture) {}

    /// Without a picture or a texture it draws nothing, though it may still take the pointer.
    const Sprite* Picture;
    /// Shown whole, in place of the picture.
    std::shared_ptr<Texture> RawTexture;
    /// Fits inside the rectangle in its own proportions.
    bool KeepsAspect = false;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1;

    /// Gives the object the size of the picture.
    void SetNativeSize();

    void Draw(DrawContext& context) override;

private:
    Vec2 NativeSize() const;
};

}  // namespace orvalin
