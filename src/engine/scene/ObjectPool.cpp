/*
 * Moves objects between an idle list and an out list, building one when no idle one is left. Both
 * hold handles, which turn null when an object is destroyed elsewhere.
 */
#include "engine/scene/ObjectPool.hpp"

namespace orvalin {

void ObjectPool::Created() {
    while (Size() < static_cast<std::size_t>(_initialCount)) Grow();
}

void ObjectPool::Grow() {
    // Objects that were destroyed while out never come back.
    std::erase(_out, Handle<SceneObject>());

    SceneObject& object = Object().AddChild(Object().Name + "Item");
    // Inactive before the blueprint fills it, so that its components aren't created until `Spawn`
    // activates it.
    object.SetActive(false);
    _blueprint(object);
    _idle.emplace_back(object);
}

SceneObject& ObjectPool::Spawn(Vec2 position, SceneObject& parent) {
    while (!_idle.empty() && !_idle.back()) _idle.pop_back();
    if (_idle.empty()) Grow();
    SceneObject& object = *_idle.back();
    _idle.pop_back();
    _out.emplace_back(object);

    object.SetParent(parent);
    object.SetLocalRotation(0).SetPosition(position);
    object.SetActive(true);
    return object;
}

void ObjectPool::Despawn(SceneObject& object) {
    const auto place = std::find(_out.begin(), _out.end(), &object);
    if (place == _out.end()) return;
    _out.erase(place);
    object.SetActive(false);
    object.SetParent(Object());
    _idle.emplace_back(object);
}

void ObjectPool::DespawnAll() {
    // Goes over a copy, because `Despawn` erases from `_out`.
    for (const Handle<SceneObject>& object : std::vector(_out)) {
        if (object) Despawn(*object);
    }
}

}  // namespace orvalin
