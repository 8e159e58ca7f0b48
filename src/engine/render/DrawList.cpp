/*
 * Walks the scene tree depth first and lists the wanted drawables from back to front. Visible and
 * Touchable set the two mode fields and then share one walk, in which each object gets its own
 * copy of the surroundings, so a canvas, group or clip affects what is below it but not its
 * siblings. Both return a span over the same sorted buffer, so a call to either one ends the
 * other's result.
 */
#include "engine/render/DrawList.hpp"

#include "engine/render/Bounds.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ClipRect.hpp"
#include "engine/ui/Raycaster.hpp"

namespace orvalin {
namespace {

// The outermost canvas fixes the pixel size; a nested one replaces just the sorting.
void EnterCanvas(const Canvas& canvas, Surroundings& around) {
    if (!around.IsOnCanvas) around.PixelSize = Length(canvas.Object().ToWorld().Y);
    around.IsOnCanvas = true;
    around.Sort = canvas.Sort;
}

void EnterGroup(const CanvasGroup& group, Surroundings& around) {
    around.Alpha *= Clamp01(group.Alpha);
    // Greying adds up without passing 1: a group of 0.5 within another of 0.5 gives 0.75.
    around.Greyed = Lerp(around.Greyed, 1.0f, Clamp01(group.Greyed));
    around.BlocksPointer = around.BlocksPointer && group.BlocksPointer;
}

}  // namespace

std::span<const DrawList::Entry> DrawList::Visible(const SceneObject* canvasOwner) {
    _canvasOwner = canvasOwner;
    _isForPointer = false;
    return Collect();
}

std::span<const DrawList::Entry> DrawList::Touchable() {
    _canvasOwner = nullptr;
    _isForPointer = true;
    return Collect();
}

std::span<const DrawList::Entry> DrawList::Collect() {
    _entries.clear();
    Visit(Scenes::Instance().Root(), {}, _canvasOwner == nullptr);

    // Entries are too large to shuffle about, so their places are sorted, and each is then copied once.
    _order.clear();
    // The index breaks ties, as std::sort is not stable, so equals stay in tree order.
    for (const Entry& entry : _entries) _order.emplace_back(entry.Around.Sort, _order.size());
    std::sort(_order.begin(), _order.end());
    _sorted.clear();
    for (const auto& [sort, index] : _order) _sorted.push_back(_entries[index]);
    return _sorted;
}

void DrawList::Visit(const SceneObject& object, Surroundings around, bool allowsCanvases) {
    allowsCanvases = allowsCanvases || &object == _canvasOwner;
    bool hasDrawable = false;
    bool hasCanvas = false;
    bool hasRaycaster = false;
    bool clips = false;
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        // A canvas that is disabled or not allowed hides its object and the whole subtree; other
        // disabled components are merely skipped.
        if (role == Role::Canvas && !(component->IsEnabled() && allowsCanvases)) return;
        if (!component->IsEnabled()) continue;
        if (role == Role::Canvas) EnterCanvas(static_cast<const Canvas&>(*component), around);
        if (role == Role::Group) EnterGroup(static_cast<const CanvasGroup&>(*component), around);
        hasDrawable |= role == Role::Drawable;
        hasCanvas |= role == Role::Canvas;
        hasRaycaster |= role == Role::Raycaster;
        clips |= role == Role::Clip;
    }
    // A nested canvas decides afresh for its subtree. Outside a canvas this stays false, so
    // nothing there takes the pointer.
    if (hasCanvas) around.HasRaycaster = hasRaycaster;
    // Nothing further down can raise an alpha of 0 or turn pointer blocking back on, so the
    // subtree is dropped.
    if (_isForPointer ? !around.BlocksPointer : around.Alpha <= 0) return;

    // The object's own drawables are added before its clip is applied, so the clip bounds its
    // children and not itself.
    if (hasDrawable) AddDrawables(object, around);
    if (clips) {
        around.Clip = around.Clip ? Intersection(*around.Clip, object.WorldRect()) : object.WorldRect();
        if (!HasArea(*around.Clip)) return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Visit(object.Child(i), around, allowsCanvases);
    }
}

void DrawList::AddDrawables(const SceneObject& object, const Surroundings& around) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled() || RoleOf(*component) != Role::Drawable) continue;
        auto& drawable = static_cast<Drawable&>(*component);
        const bool isWanted = _isForPointer ? drawable.TakesPointer && around.HasRaycaster : drawable.Tint.a > 0;
        if (!isWanted) continue;
        _entries.push_back({&drawable, around});
        if (drawable.Sort) _entries.back().Around.Sort = *drawable.Sort;
    }
}

DrawList::Role DrawList::RoleOf(const Component& component) {
    const auto [known, isNew] = _roles.try_emplace(&typeid(component), Role::None);
    Role& role = known->second;
    if (!isNew) return role;
    // The casts run on without an else, so a class that fits several roles gets the last one that
    // matches.
    if (dynamic_cast<const Drawable*>(&component)) role = Role::Drawable;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const Raycaster*>(&component)) role = Role::Raycaster;
    if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::Group;
    if (dynamic_cast<const ClipRect*>(&component)) role = Role::Clip;
    return role;
}

}  // namespace orvalin
