#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace orvalin {

class ColliderGeometry;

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
    ~Collider() override;

    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);

    /// The axis-aligned bounds in the world.
    Rect Bounds() const;

    /// The point of its outline that is nearest to a world point.
    Vec2 ClosestPoint(Vec2 point) const;

private:
    friend class CollisionWorld;

    void Enabled() override;
    void Disabled() override;

    /// The shape at the object's present place.
    const ColliderGeometry& Placed() const;

    Shape _shape;
    std::unique_ptr<ColliderGeometry> _geometry;
    /// Its place in the collision world's list, while it is there.
    std::optional<std::size_t> _slot;
};

}  // namespace orvalin
