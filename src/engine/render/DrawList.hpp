#pragma once

#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/Drawable.hpp"

namespace orvalin {

/// What the canvases, groups and clips above a drawable hand down to it.
struct Surroundings {
    Sorting Sort;
    /// In the world.
    std::optional<Rect> Clip;
    /// World units a reference pixel, for an object that is not scaled.
    float PixelSize = 1 / kPixelsPerUnit;
    float Alpha = 1;
    float Greyed = 0;
    bool IsOnCanvas = false;
    bool HasRaycaster = false;
    bool BlocksPointer = true;
};

/// The live drawables from back to front. The eye and the pointer both go by it, so they always agree.
class DrawList {
public:
    struct Entry {
        Drawable* Item;
        Surroundings Around;
    };

    /// What can be seen. Given `canvasOwner`, canvases that are not at or below it are left out.
    /// The entries last until the next call, or until the tree changes.
    std::span<const Entry> Visible(const SceneObject* canvasOwner = nullptr);

    /// What takes the pointer, seen or not.
    std::span<const Entry> Touchable();

private:
    enum class Role { None, Drawable, Canvas, Raycaster, Group, Clip };

    std::span<const Entry> Collect();
    void Visit(const SceneObject& object, Surroundings around, bool allowsCanvases);
    void AddDrawables(const SceneObject& object, const Surroundings& around);
    Role RoleOf(const Component& component);

    /// In the order of the tree.
    std::vector<Entry> _entries;
    std::vector<std::pair<Sorting, std::size_t>> _order;
    std::vector<Entry> _sorted;
    /// Each class is examined once, which spares the walk a row of casts for every component.
    std::unordered_map<const std::type_info*, Role> _roles;
    const SceneObject* _canvasOwner = nullptr;
    bool _isForPointer = false;
};

}  // namespace orvalin
