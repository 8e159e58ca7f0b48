#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/Sprite.hpp"

namespace orvalin {

/// A line through points in its object's space: a ribbon of its sprite, or a row of dots.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> Points;
    /// Without one the line is solid.
    const Sprite* Picture = nullptr;
    float Width = 0.05f;
    /// Above 0, the line is dots of its width at this spacing, the first `DotOffset` from its start.
    float DotSpacing = 0;
    float DotOffset = 0;
    /// The alpha runs from the tint's at the start to this part of it at the end.
    float EndAlpha = 1;

    void Draw(DrawContext& context) override;

private:
    void DrawDots(DrawContext& context, float length) const;
    void DrawRibbon(DrawContext& context, float length) const;

    /// From a point to the left edge of the ribbon, for the segment that runs in `direction`.
    Vec2 HalfWidthAt(std::size_t point, Vec2 direction) const;
    Color TintAt(float progress) const { return Tint.WithAlpha(Tint.a * Lerp(1.0f, EndAlpha, progress)); }
};

}  // namespace orvalin
