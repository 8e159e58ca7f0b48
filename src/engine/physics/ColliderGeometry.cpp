#include "engine/physics/ColliderGeometry.hpp"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <limits>

namespace orvalin {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

cpVect Widen(Vec2 v) {
    return cpv(v.x, v.y);
}

Vec2 Narrow(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

/// Finds the first contact of one sweep among the shapes that it is shown, all around one position.
class Probe {
public:
    Probe(const Sweep& sweep, Vec2 position)
        : _sweep(sweep),
          _start(Widen(sweep.Origin) - Widen(position)),
          _direction(cpvnormalize(Widen(sweep.Direction))) {}

    void Solid(const cpShape* shape) {
        if (!Approach(shape, cpvzero)) HeadInto(Nearest(shape).gradient);
    }

    /// Show it the segments of a chain that the circle may touch from the start, before any goes to `Segment`.
    void Touch(const cpShape* segment) {
        const cpPointQueryInfo touch = Nearest(segment);
        if (touch.distance > _sweep.Radius) return;

        // A touched joint says where the chain faces only if no other part of the chain is nearer.
        const cpVect from = cpSegmentShapeGetA(segment);
        const cpVect to = cpSegmentShapeGetB(segment);
        if (cpvdot(_start - from, to - from) > 0 && cpvdot(_start - to, from - to) > 0) HeadInto(touch.gradient);
        if (touch.distance < _deepestTouch.distance) _deepestTouch = touch;
    }

    void Segment(const cpShape* segment, const cpShape* joint) {
        if (!Approach(segment, cpvzero)) return;
        // The segment's own query misses its ends when the circle starts nearly in line with it.
        Approach(joint, cpSegmentShapeGetA(segment));
        Approach(joint, cpSegmentShapeGetB(segment));
    }

    std::optional<CastHit> Finish() {
        if (_deepestTouch.shape) HeadInto(_deepestTouch.gradient);
        if (_distance == kNever) return std::nullopt;
        const cpVect centroid = Widen(_sweep.Origin) + _direction * _distance;
        return CastHit{.Centroid = Narrow(centroid),
                       .Point = Narrow(centroid - _normal * _sweep.Radius),
                       .Normal = Narrow(_normal),
                       .Distance = static_cast<float>(_distance)};
    }

private:
    /// Sweeps against the shape moved by `offset`. Fails when the circle touches it from the start.
    bool Approach(const cpShape* shape, cpVect offset) {
        const cpVect start = _start - offset;
        cpSegmentQueryInfo hit;
        if (!cpShapeSegmentQuery(shape, start, start + _direction * _sweep.Distance, _sweep.Radius, &hit)) return true;
        if (hit.alpha == 0) return false;
        if (!IsOnTouchedSegment(hit.point + offset)) Keep(hit.alpha * _sweep.Distance, hit.normal);
        return true;
    }

    /// A circle that slides along a segment must not stumble over the joint at its end.
    bool IsOnTouchedSegment(cpVect point) const {
        constexpr double kTolerance = 1e-6;
        return _deepestTouch.shape && cpShapePointQuery(_deepestTouch.shape, point, nullptr) < kTolerance;
    }

    cpPointQueryInfo Nearest(const cpShape* shape) const {
        cpPointQueryInfo nearest;
        cpShapePointQuery(shape, _start, &nearest);
        return nearest;
    }

    /// A touch counts only against the direction, or a ball could never leave what it has just bounced off.
    void HeadInto(cpVect normal) {
        if (cpvdot(normal, _direction) < 0) Keep(0, normal);
    }

    void Keep(double distance, cpVect normal) {
        if (distance >= _distance) return;
        _distance = distance;
        _normal = normal;
    }

    const Sweep& _sweep;
    cpVect _start;
    cpVect _direction;
    cpPointQueryInfo _deepestTouch{.distance = kNever};
    double _distance = kNever;
    cpVect _normal = cpvzero;
};

}  // namespace

void ColliderGeometry::FreeShape::operator()(cpShape* shape) const {
    cpShapeFree(shape);
}

ColliderGeometry::ColliderGeometry(const Collider::Shape& shape) {
    const std::vector<Vec2>& points = shape.Points;
    if (shape.Type == Collider::Kind::Edge) {
        _joint.reset(cpCircleShapeNew(nullptr, 0, cpvzero));
        cpShapeUpdate(_joint.get(), cpTransformIdentity);
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i - 1] == points[i]) continue;
            OwnedShape segment(cpSegmentShapeNew(nullptr, Widen(points[i - 1]), Widen(points[i]), 0));
            _pieces.push_back({std::move(segment), points[i - 1], points[i]});
        }
    } else if (points.size() >= 3) {
        std::transform(points.begin(), points.end(), std::back_inserter(_corners), Widen);
        _pieces.push_back({OwnedShape(cpBoxShapeNew(nullptr, 1, 1, 0))});
    }
    Reshape();
}

ColliderGeometry::~ColliderGeometry() = default;

void ColliderGeometry::Place(const Affine& toWorld) {
    const bool keepsItsForm = toWorld.X == _toWorld.X && toWorld.Y == _toWorld.Y;
    _toWorld = toWorld;
    if (!keepsItsForm) Reshape();
}

void ColliderGeometry::Reshape() {
    if (IsCollapsed()) return;
    for (Piece& piece : _pieces) {
        if (_joint) {
            const Vec2 from = _toWorld.Direction(piece.From);
            const Vec2 to = _toWorld.Direction(piece.To);
            cpSegmentShapeSetEndpoints(piece.Shape.get(), Widen(from), Widen(to));
            piece.Bounds = Including({from, from}, to);
        } else {
            // Takes the hull, so a mirrored polygon is wound rightly. It allocates only for more than six corners.
            const cpTransform form = cpTransformNew(_toWorld.X.x, _toWorld.X.y, _toWorld.Y.x, _toWorld.Y.y, 0, 0);
            cpPolyShapeSetVerts(piece.Shape.get(), static_cast<int>(_corners.size()), _corners.data(), form);
        }
        cpShapeUpdate(piece.Shape.get(), cpTransformIdentity);
    }
}

std::optional<CastHit> ColliderGeometry::Cast(const Sweep& sweep) const {
    if (IsCollapsed()) return std::nullopt;
    Probe probe(sweep, _toWorld.Origin);
    if (_joint) {
        const Sweep nearby(sweep.Origin - _toWorld.Origin, sweep.Radius, sweep.Direction, sweep.Distance);
        for (const Piece& piece : _pieces) {
            if (nearby.Reach(piece.Bounds) == 0.0f) probe.Touch(piece.Shape.get());
        }
        for (const Piece& piece : _pieces) {
            if (nearby.Reach(piece.Bounds)) probe.Segment(piece.Shape.get(), _joint.get());
        }
    } else {
        probe.Solid(_pieces.front().Shape.get());
    }
    return probe.Finish();
}

Vec2 ColliderGeometry::ClosestPoint(Vec2 point) const {
    if (IsCollapsed()) return _toWorld.Origin;
    cpPointQueryInfo best{.distance = kNever};
    for (const Piece& piece : _pieces) {
        cpPointQueryInfo nearest;
        cpShapePointQuery(piece.Shape.get(), Widen(point) - Widen(_toWorld.Origin), &nearest);
        if (nearest.distance < best.distance) best = nearest;
    }
    return Narrow(best.point + Widen(_toWorld.Origin));
}

}  // namespace orvalin
