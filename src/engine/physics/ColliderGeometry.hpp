#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/CircleCast.hpp"
#include "engine/physics/Sweep.hpp"

struct cpShape;
struct cpVect;

namespace orvalin {

/// Answers exact queries on one collider's shape, in double precision. The shapes are kept around their object's
/// position, so only turning or scaling it calls for work.
class ColliderGeometry {
public:
    explicit ColliderGeometry(const Collider::Shape& shape);
    ~ColliderGeometry();

    void Place(const Affine& toWorld);

    /// The first contact, without its collider. A shape that is scaled to nothing has none.
    std::optional<CastHit> Cast(const Sweep& sweep) const;
    Vec2 ClosestPoint(Vec2 point) const;

private:
    struct FreeShape {
        void operator()(cpShape* shape) const;
    };
    using OwnedShape = std::unique_ptr<cpShape, FreeShape>;

    /// The whole of a box or polygon, or one segment of a chain.
    struct Piece {
        OwnedShape Shape;
        /// Of a segment: its ends in the object's space, and its bounds around the object's position.
        Vec2 From{0, 0};
        Vec2 To{0, 0};
        Rect Bounds;
    };

    void Reshape();
    bool IsCollapsed() const { return _pieces.empty() || Cross(_toWorld.X, _toWorld.Y) == 0; }

    Affine _toWorld;
    std::vector<Piece> _pieces;
    /// Of a box or polygon, in the object's space.
    std::vector<cpVect> _corners;
    /// Of a chain: a point at the origin that stands in for each of its joints.
    OwnedShape _joint;
};

}  // namespace orvalin
