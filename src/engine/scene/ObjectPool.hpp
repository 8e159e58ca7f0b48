#pragma once

#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// Hands out objects of one template and takes them back. Idle ones wait, inactive, below the pool's own object.
class ObjectPool : public Component {
public:
    /// `initialCount` objects are built when the pool is created; it grows when they run out.
    ObjectPool(Template blueprint, int initialCount) : _blueprint(std::move(blueprint)), _initialCount(initialCount) {}

    /// Places an object, unrotated, at a world position below `parent`, and activates it.
    SceneObject& Spawn(Vec2 position, SceneObject& parent);
    /// The same below the pool's parent.
    SceneObject& Spawn(Vec2 position) { return Spawn(position, *Object().Parent()); }

    /// Does nothing with an object that is not out.
    void Despawn(SceneObject& object);
    void DespawnAll();

    /// How many objects it owns, out and idle.
    std::size_t Size() const { return _out.size() + _idle.size(); }

private:
    void Created() override;
    void Grow();

    Template _blueprint;
    int _initialCount;
    std::vector<Handle<SceneObject>> _idle;
    std::vector<Handle<SceneObject>> _out;
};

}  // namespace orvalin
