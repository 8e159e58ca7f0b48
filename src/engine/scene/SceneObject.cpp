/*
 * Keeps ownership, activity and destruction consistent across the scene tree. Each object owns its
 * children and components; switches, moves and destruction go through `SyncActivity`, which
 * updates the flags of the whole subtree before it runs any component's step. `Destroy` only
 * queues the object, while `DestroyNow` switches it off, runs the last steps, retires the subtree
 * and hands it to the graveyard in `Scenes`, which keeps its memory beyond the call.
 */
#include "engine/scene/SceneObject.hpp"

#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"

namespace orvalin {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : Name(std::move(name)), _parent(parent), _isActiveInHierarchy(!parent || parent->_isActiveInHierarchy) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return Scenes::Instance().Active().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name) {
    return *_children.emplace_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this)));
}

SceneObject& SceneObject::Instantiate(const Template& blueprint, std::string name) {
    SceneObject& child = AddChild(std::move(name));
    // Keeps the blueprint's components from being created one by one as they are added, before
    // their fields are set and their siblings exist.
    child.SetActive(false);
    blueprint(child);
    child.SetActive(true);
    return child;
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& child : _children) {
        if (child->Name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a path that fails below one is tried below the next.
        if (SceneObject* found = child->Find(rest)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject& parent) {
    if (_isBeingDestroyed) return;
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        // Starting at the new parent itself also refuses an object as its own parent. The check
        // precedes `Detach`, so a refused move leaves the tree unchanged.
        if (above == this) throw std::logic_error("an object can't be moved below itself");
    }
    std::unique_ptr<SceneObject> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    InvalidatePlacement();
    SyncActivity();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(Scenes::Instance().Persistent());
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added.CreateIfDue();
    added.SyncLiveness();
}

void SceneObject::SetActive(bool isActive) {
    if (_isBeingDestroyed) return;
    _isActive = isActive;
    SyncActivity();
}

void SceneObject::SyncActivity() {
    // The steps may switch other objects in turn; each such call works on the list's end and leaves it as it was.
    std::vector<Handle<Component>>& affected = Scenes::Instance()._switching;
    const std::size_t begin = affected.size();
    PropagateActivity(affected);
    const std::size_t end = affected.size();

    // All get `CreateIfDue` before any gets `SyncLiveness`. Indices survive the list's growth in
    // nested calls: with 0 to 3 in use here, a nested call works from 3 on and shrinks the list
    // back to 3. Handles are read anew each time, as a step may destroy a later component.
    for (const auto step : {&Component::CreateIfDue, &Component::SyncLiveness}) {
        for (std::size_t i = begin; i < end; ++i) {
            if (Component* component = affected[i].Get()) (component->*step)();
        }
    }
    affected.resize(begin);
}

void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected) {
    const bool isActiveInHierarchy = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    // Descendants depend on their ancestors only through this flag, so if it stays the same,
    // nothing below changes. Switching on an object under an inactive parent ends here.
    if (isActiveInHierarchy == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActiveInHierarchy;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) child->PropagateActivity(affected);
}

void SceneObject::Destroy() {
    Scenes::Instance()._doomed.emplace_back(*this);
}

void SceneObject::DestroyNow() {
    if (_isBeingDestroyed || IsRetired()) return;
    // Marks only the root for now: it can no longer be moved or switched, but a descendant's last
    // step may still move that descendant away before `RetireTree`.
    _isBeingDestroyed = true;
    _isActive = false;
    SyncActivity();
    RunDestroyedSteps();
    RetireTree();
    Scenes::Instance()._graveyard.push_back(Detach());
}

void SceneObject::RunDestroyedSteps() {
    for (std::size_t i = 0; i < _components.size(); ++i) {  // By index: a step may add one.
        Component& component = *_components[i];
        // It may be destroyed from within a switch that has not reached this component yet.
        component.SyncLiveness();
        // Clearing the flag first means that `Destroyed` runs at most once, and not at all for a
        // component never created.
        if (std::exchange(component._isCreated, false)) Log::Guard([&] { component.Destroyed(); });
    }
    // Backward, because a step may move its own object elsewhere to save it.
    for (std::size_t i = _children.size(); i-- > 0;) {
        // A step may have removed several children, leaving `i` past the end.
        if (i < _children.size()) _children[i]->RunDestroyedSteps();
    }
}

void SceneObject::RetireTree() {
    _isBeingDestroyed = true;
    Retire();
    for (const auto& component : _components) component->Retire();
    for (const auto& child : _children) child->RetireTree();
}

}  // namespace orvalin
