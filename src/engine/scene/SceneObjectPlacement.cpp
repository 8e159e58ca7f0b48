/*
 * Works out an object's world transform and size from its anchors, pivot, rotation and scale. A
 * changed setting only marks the subtree stale; the next read recomputes what it needs, ancestors
 * first, and caches it.
 */
#include "engine/scene/SceneObject.hpp"

namespace orvalin {

SceneObject& SceneObject::SetPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->ToWorld().InversePoint(position) : position);
}

SceneObject& SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    // The pivot divides the span between the offsets: 10 and 30 with a pivot of 0.5 give a size
    // beyond the anchors of 20 and an anchored position of 20.
    return Change(_sizeBeyondAnchors, max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Vec2 SceneObject::Size() const {
    if (_isPlacementStale) RefreshPlacement();
    return _size;
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 across = ToWorld().X * local.Size().x;
    const Vec2 up = ToWorld().Y * local.Size().y;
    // An unscaled 4 by 2 rectangle turned by 90 degrees spans 4 upward and 2 across, so `half` is
    // (1, 2).
    const Vec2 half = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} * 0.5f;
    const Vec2 center = ToWorld().Point(local.Center());
    return {center - half, center + half};
}

Vec2 SceneObject::AnchorSpan() const {
    return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2{0, 0};
}

Vec2 SceneObject::AnchorPoint() const {
    if (!_parent) return {0, 0};
    // In a parent 100 wide with its pivot at 0.5, both anchors at 1 give 100 * (1 - 0.5) = 50.
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

void SceneObject::InvalidatePlacement() {
    // Refreshing an object refreshes its ancestors first, so below a stale one everything is stale already.
    if (std::exchange(_isPlacementStale, true)) return;
    for (const auto& child : _children) child->InvalidatePlacement();
}

void SceneObject::RefreshPlacement() const {
    const Vec2 axis = _localRotation == 0 ? Vec2{1, 0} : Rotate({1, 0}, _localRotation);
    const Affine local{axis * _localScale.x, Vec2{-axis.y, axis.x} * _localScale.y, LocalPosition()};
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _size = AnchorSpan() + _sizeBeyondAnchors;
    ++_placementVersion;
    _isPlacementStale = false;
}

}  // namespace orvalin
