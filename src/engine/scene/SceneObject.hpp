#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.hpp"
#include "engine/core/Rect.hpp"
#include "engine/scene/Component.hpp"

namespace orvalin {

class SceneObject;

/// Builds an object: gives the fresh, still inactive root its components and children.
using Template = std::function<void(SceneObject& root)>;

/// A named node of the scene tree: a place, a rectangle, components and children.
///
/// Its rectangle hangs between two anchors, given as fractions of the parent's rectangle, and its position is that of
/// its pivot. An object of the world leaves all this alone: its parent has no size, so only its position counts.
///
/// A component added to an active object is created at once. To set its fields first, build below an inactive root,
/// as templates and scenes do.
class SceneObject : public Tracked {
public:
    /// A new, active object at the top of the active scene.
    static SceneObject& Create(std::string name);

    ~SceneObject();

    std::string Name;
    std::string Tag;
    /// The physics layer of its colliders, 0 to 31.
    int Layer = 0;

    // The tree

    SceneObject& AddChild(std::string name);

    /// Builds a child from the template, then activates it.
    SceneObject& Instantiate(const Template& blueprint, std::string name = {});

    SceneObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }

    /// The descendant at a path of names such as "AnchorC2/root", active or not; the empty path is this object.
    SceneObject* Find(std::string_view path);

    /// Moves to the end of the new parent's children, keeping its local placement.
    void SetParent(SceneObject& parent);
    /// Later siblings are drawn over earlier ones.
    void SetAsLastSibling() { SetParent(*_parent); }
    /// Moves out of its scene, so that unloading that leaves it alone.
    void KeepAcrossScenes();

    // Life

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Destroys it and its descendants at the end of the frame.
    void Destroy();
    /// Destroys it before returning. Its memory lasts to the end of the frame, so it may do this to itself.
    void DestroyNow();

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Looks here first, then depth first through the descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : _children) {
            if (T* match = child->GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    /// Looks here first, then upward.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Visits every `T` here and below, active or not. The visitor must not change the tree.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const auto& child : _children) child->ForEach<T>(visit);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Placement. The setters return the object, so that a layout reads as one line.

    /// In the world.
    Vec2 Position() const { return ToWorld().Origin; }
    SceneObject& SetPosition(Vec2 position);

    /// From the parent's pivot, in the parent's units.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    SceneObject& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }

    /// From the anchors, in the parent's units.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    SceneObject& SetAnchoredPosition(Vec2 position) { return Change(_anchoredPosition, position); }

    /// In the world.
    float Rotation() const { return _localRotation + (_parent ? _parent->Rotation() : 0); }
    float LocalRotation() const { return _localRotation; }
    SceneObject& SetLocalRotation(float degrees) { return Change(_localRotation, degrees); }

    Vec2 LocalScale() const { return _localScale; }
    SceneObject& SetLocalScale(Vec2 scale) { return Change(_localScale, scale); }
    SceneObject& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }

    /// Both anchors and the pivot start at the centre, (0.5, 0.5).
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    SceneObject& SetAnchors(Vec2 min, Vec2 max) { return Change(_anchorMin, min).Change(_anchorMax, max); }
    SceneObject& SetAnchor(Vec2 point) { return SetAnchors(point, point); }

    Vec2 Pivot() const { return _pivot; }
    SceneObject& SetPivot(Vec2 pivot) { return Change(_pivot, pivot); }

    Vec2 Size() const;
    /// With the anchors apart, the rectangle keeps growing and shrinking with its parent from this size.
    SceneObject& SetSize(Vec2 size) { return Change(_sizeBeyondAnchors, size - AnchorSpan()); }

    /// The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeBeyondAnchors * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeBeyondAnchors; }
    SceneObject& SetOffsets(Vec2 min, Vec2 max);

    /// Covers the parent's rectangle but for a margin.
    SceneObject& Stretch(float margin = 0) {
        return SetAnchors({0, 0}, {1, 1}).SetOffsets(Vec2(margin), Vec2(-margin));
    }

    /// The rectangle in its own units, around the pivot.
    Rect LocalRect() const;
    /// The axis-aligned bounds of the rectangle in the world.
    Rect WorldRect() const;

    /// From its own units to the world.
    const Affine& ToWorld() const {
        if (_isPlacementStale) RefreshPlacement();
        return _toWorld;
    }

    /// Changes whenever `ToWorld` or `Size` may have, for those who cache what follows from them.
    std::uint32_t PlacementVersion() const {
        if (_isPlacementStale) RefreshPlacement();
        return _placementVersion;
    }

private:
    friend class Scenes;

    SceneObject(std::string name, SceneObject* parent);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();

    /// Brings the subtree in line after a switch or a move, and runs the steps that this calls for.
    void SyncActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);
    void RunDestroyedSteps();
    void RetireTree();

    template <class T>
    SceneObject& Change(T& field, T value) {
        if (field != value) InvalidatePlacement();
        field = value;
        return *this;
    }

    void InvalidatePlacement();
    void RefreshPlacement() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActive = true;
    bool _isActiveInHierarchy;
    bool _isBeingDestroyed = false;

    Vec2 _anchoredPosition{0, 0};
    Vec2 _localScale{1, 1};
    float _localRotation = 0;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeBeyondAnchors{0, 0};

    mutable Affine _toWorld;
    mutable Vec2 _size{0, 0};
    mutable std::uint32_t _placementVersion = 0;
    mutable bool _isPlacementStale = true;
};

}  // namespace orvalin
