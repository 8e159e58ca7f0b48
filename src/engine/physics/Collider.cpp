/*
 * Holds an outline in its object's space and keeps two things in step with it: the geometry that
 * answers exact queries, and the entry in the collision world. Enabling adds that entry and
 * disabling removes it. Exact queries place the geometry first, so it follows the object without
 * being told.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/ColliderGeometry.hpp"
#include "engine/physics/CollisionWorld.hpp"

namespace orvalin {

Collider::Shape Collider::Shape::Box(Vec2 size, Vec2 offset) {
    const Vec2 min = offset - size * 0.5f;
    const Vec2 max = offset + size * 0.5f;
    return {Kind::Box, {min, {max.x, min.y}, max, {min.x, max.y}}};
}

Collider::Shape Collider::Shape::Polygon(std::vector<Vec2> points) {
    return {Kind::Polygon, std::move(points)};
}

Collider::Shape Collider::Shape::Edge(std::vector<Vec2> points) {
    return {Kind::Edge, std::move(points)};
}

Collider::Collider(Shape shape) : _shape(std::move(shape)), _geometry(std::make_unique<ColliderGeometry>(_shape)) {}

Collider::~Collider() = default;

void Collider::SetShape(Shape shape) {
    if (shape.Type == _shape.Type && shape.Points == _shape.Points) return;
    _shape = std::move(shape);
    _geometry = std::make_unique<ColliderGeometry>(_shape);
    // Without a slot there is no entry to renew, and enabling the collider later takes its bounds
    // afresh.
    if (_slot) CollisionWorld::Instance().Refresh(*this);
}

Rect Collider::Bounds() const {
    const Affine& toWorld = Object().ToWorld();
    // Starts from a real point, so that the world's origin does not stretch the bounds. With no
    // points they shrink to the object's position.
    const Vec2 first = _shape.Points.empty() ? toWorld.Origin : toWorld.Point(_shape.Points.front());
    Rect bounds{first, first};
    for (const Vec2 point : _shape.Points) bounds = Including(bounds, toWorld.Point(point));
    return bounds;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    return Placed().ClosestPoint(point);
}

void Collider::Enabled() {
    CollisionWorld::Instance().Add(*this);
}

void Collider::Disabled() {
    CollisionWorld::Instance().Remove(*this);
}

const ColliderGeometry& Collider::Placed() const {
    _geometry->Place(Object().ToWorld());
    return *_geometry;
}

}  // namespace orvalin
