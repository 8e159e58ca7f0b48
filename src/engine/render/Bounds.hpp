#pragma once

#include <limits>

#include "engine/core/Affine.hpp"
#include "engine/core/Rect.hpp"

/// Arithmetic on bounding rectangles.
namespace orvalin {

/// Holds no point, and grows into whatever is added to it.
inline constexpr Rect kNoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

inline Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.Min.x, b.Min.x), std::min(a.Min.y, b.Min.y)},
            {std::max(a.Max.x, b.Max.x), std::max(a.Max.y, b.Max.y)}};
}

/// Inside out when they are apart.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.Min.x, b.Min.x), std::max(a.Min.y, b.Min.y)},
            {std::min(a.Max.x, b.Max.x), std::min(a.Max.y, b.Max.y)}};
}

inline bool HasArea(const Rect& rect) {
    return rect.Min.x < rect.Max.x && rect.Min.y < rect.Max.y;
}

/// Unlike `Rect::Overlaps`, touching is not enough.
inline bool ShareArea(const Rect& a, const Rect& b) {
    return HasArea(Intersection(a, b));
}

inline Rect BoundsOf(const Rect& rect, const Affine& map) {
    const Vec2 across = map.X * rect.Size().x;
    const Vec2 up = map.Y * rect.Size().y;
    const Vec2 half = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} * 0.5f;
    const Vec2 center = map.Point(rect.Center());
    return {center - half, center + half};
}

/// Whether the map keeps each axis on itself, so that edges can be laid on whole pixels.
inline bool IsUpright(const Affine& map) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(map.X.y) <= kTolerance * std::abs(map.X.x) && std::abs(map.Y.x) <= kTolerance * std::abs(map.Y.y);
}

/// The nearest whole pixel. Layouts often end on halves; the bias keeps rounding errors from making those flicker.
inline float SnapToPixel(float coordinate) {
    constexpr float kBiasedHalf = 0.49f;
    return std::floor(coordinate + kBiasedHalf);
}

inline Vec2 SnapToPixel(Vec2 point) {
    return {SnapToPixel(point.x), SnapToPixel(point.y)};
}

}  // namespace orvalin
