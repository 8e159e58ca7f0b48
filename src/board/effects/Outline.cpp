#include "board/effects/Outline.hpp"

namespace orvalin::board {
namespace {

/// An edge chain has many points, of which every so many up to a limit are enough.
constexpr std::size_t kEdgeStride = 11;
constexpr std::size_t kLastEdgeSample = 55;

}  // namespace

std::vector<Vec2> OutlineOf(const Collider& collider) {
    const Collider::Shape& shape = collider.GetShape();
    if (shape.Type == Collider::Kind::Box) {
        const Rect box = collider.Bounds();
        return {box.Min, {box.Min.x, box.Max.y}, box.Max, {box.Max.x, box.Min.y}, box.Min};
    }

    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < shape.Points.size(); ++i) {
        const bool isSample = (i % kEdgeStride == 0 && i <= kLastEdgeSample) || i + 1 == shape.Points.size();
        if (shape.Type == Collider::Kind::Polygon || isSample) {
            outline.push_back(collider.Object().Position() + shape.Points[i]);
        }
    }
    return outline;
}

}  // namespace orvalin::board
