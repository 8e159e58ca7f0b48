/*
 * Measures the whole line first, then walks its segments by the distance covered, so that the
 * fade, the dots and the sprite run on evenly across the corners.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/render/DrawContext.hpp"

namespace orvalin {
namespace {

/// The cosine of half the sharpest bend that is mitred; a sharper one would grow a spike.
constexpr float kMitreLimit = 0.5f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void LineRenderer::Draw(DrawContext& context) {
    float length = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) length += Length(Points[i] - Points[i - 1]);
    // Fewer than two points, or points that all coincide, draw nothing, which also keeps the later
    // divisions by the length valid.
    if (length <= 0 || !std::isfinite(length)) return;
    DotSpacing > 0 ? DrawDots(context, length) : DrawRibbon(context, length);
}

void LineRenderer::DrawDots(DrawContext& context, float length) const {
    // Skips the dots that would fall before the start: an offset of -0.5 at spacing 0.2 begins
    // with dot 3, at 0.1.
    int dot = DotOffset < 0 ? static_cast<int>(std::ceil(-DotOffset / DotSpacing)) : 0;
    const auto distanceOf = [this](int index) { return DotOffset + static_cast<float>(index) * DotSpacing; };
    float start = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Vec2 direction = Normalize(Points[i] - Points[i - 1]);
        const float end = start + Length(Points[i] - Points[i - 1]);
        // The dot index carries over between segments, so a corner does not restart the spacing.
        for (; distanceOf(dot) <= end; ++dot) {
            const Vec2 center = Points[i - 1] + direction * (distanceOf(dot) - start);
            context.AddSprite(Picture, center, Vec2(Width), 0, TintAt(distanceOf(dot) / length));
        }
        start = end;
    }
}

void LineRenderer::DrawRibbon(DrawContext& context, float length) const {
    const Rect uv = context.UvOf(Picture);
    const auto corner = [&](Vec2 point, float progress, float v) {
        return Vertex{context.ToOutput().Point(point),
                      context.ShadeOf(TintAt(progress)),
                      {Lerp(uv.Min.x, uv.Max.x, progress), v}};
    };
    float start = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Vec2 from = Points[i - 1];
        const Vec2 to = Points[i];
        // Rounding in the sum could pass 1, and the sprite's coordinates would then run beyond its
        // part of the atlas.
        const float end = Clamp01(start + Length(to - from) / length);
        const Vec2 fromSide = HalfWidthAt(i - 1, Normalize(to - from));
        const Vec2 toSide = HalfWidthAt(i, Normalize(to - from));
        const std::array corners{corner(from + fromSide, start, uv.Min.y), corner(to + toSide, end, uv.Min.y),
                                 corner(to - toSide, end, uv.Max.y), corner(from - fromSide, start, uv.Max.y)};
        if (end > start) context.AddPolygon(context.Atlas(), corners);
        start = end;
    }
}

// Both segments at a mitred corner get the same offset, so their edges meet without a gap.
Vec2 LineRenderer::HalfWidthAt(std::size_t point, Vec2 direction) const {
    if (point > 0 && point + 1 < Points.size()) {
        const Vec2 before = Normalize(Points[point] - Points[point - 1]);
        const Vec2 after = Normalize(Points[point + 1] - Points[point]);
        const Vec2 through = Normalize(before + after);
        const float cosine = Dot(through, direction);
        // Dividing by the cosine keeps the ribbon's width through the bend: a right angle at width
        // 2 gives about 1.41 instead of 1. The limit caps this at twice the half width, reached at
        // a turn of 120 degrees; beyond it each segment ends square.
        if (cosine >= kMitreLimit) return LeftOf(through) * (Width / 2 / cosine);
    }
    return LeftOf(direction) * (Width / 2);
}

}  // namespace orvalin
