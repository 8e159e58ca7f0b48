#pragma once

#include <functional>

#include "engine/render/DrawContext.hpp"
#include "engine/render/Shading.hpp"

namespace orvalin {

/// The side of a line that is kept, in output pixels: the points for which `Cross(Direction, point - Origin) >= 0`.
struct Cut {
    Vec2 Origin;
    Vec2 Direction;
};

/// A picture laid over a rectangle of the drawable's object, as up to nine cells. Its corners keep their proportions
/// however the object is scaled, and upright cells meet on whole pixels, so that they show no seams.
class StretchedPicture {
public:
    /// At its native size, a picture is laid whole, unsliced, just where it falls, as `DrawContext::AddSprite` lays it.
    StretchedPicture(DrawContext& context, const Sprite& picture, const Rect& area, bool isNative = false);
    StretchedPicture(DrawContext& context, Texture& whole, const Rect& area);

    /// The line from one point to another, both as fractions of the rectangle from its lower left corner. It keeps
    /// what lies to its left.
    Cut CutAlong(Vec2 from, Vec2 to) const;

    /// Draws what the cuts, two at most, leave of it.
    void Draw(Color tint, std::span<const Cut> cuts = {}) const;
    /// Draws all of it, shaded from top to bottom.
    void Draw(Color tint, const Shading& shading) const;

private:
    /// Where the cells begin and end along one axis, in the object's units and in the texture.
    struct Stops {
        std::array<float, 4> Place;
        std::array<float, 4> Uv;
    };

    void LayOut(const Rect& area, const Rect& uv, const Sprite::Borders& placeBorders,
                const Sprite::Borders& uvBorders);
    Vec2 OutputPoint(std::size_t column, float y) const;
    /// Draws the cells, each row split at the stops that lie within it, given in the texture.
    void DrawRows(std::span<const Cut> cuts, const std::function<DrawContext::Shade(float uvY)>& shadeAt,
                  std::span<const float> uvStops = {}) const;

    DrawContext& _context;
    Texture& _source;
    /// From left to right, and from top to bottom.
    Stops _columns;
    Stops _rows;
    bool _snaps = false;
    bool _hasSolidMiddle = false;
    bool _hasClearMiddle = false;
};

}  // namespace orvalin
