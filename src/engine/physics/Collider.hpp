#pragma once

#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// A shape that casts see while it is live, at its object's present place and on its object's layer.
class Collider : public Component {
public:
    enum class Kind { Box, Polygon, Edge };

    struct Shape {
        static Shape Box(Vec2 size, Vec2 offset = {0, 0});
        /// Convex, in either winding.
        static Shape Polygon(std::vector<Vec2> points);
        /// A chain of segments; repeat the first point to close it.
        static Shape Edge(std::vector<Vec2> points);

        Kind Type = Kind::Box;
        /// In the object's space; for a box its corners.
        std::vector<Vec2> Points;
    };

    explicit Collider(Shape shape);

    const Shape& GetShape() const;
    void SetShape(Shape shape);

    /// The axis-aligned bounds in the world.
    Rect Bounds() const;

    /// The point of its outline that is nearest to a world point.
    Vec2 ClosestPoint(Vec2 point) const;
};

}  // namespace orvalin
