/*
 * Finds the selectable objects in the scene tree and tells how to name them, where to touch them
 * and whether a touch would arrive.
 */
#include "soak/Controls.hpp"

#include "drive/ObjectPath.hpp"
#include "engine/io/Device.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"

namespace orvalin::soak {
namespace {

bool IsPanel(const SceneObject& object) {
    return object.Name.starts_with("UI") || object.Name.starts_with("Local");
}

void CollectShown(SceneObject& object, std::vector<Control>& controls) {
    // An inactive object hides everything below it, so the whole branch is skipped.
    if (!object.IsActiveInHierarchy()) return;
    if (const Selectable* control = object.Get<Selectable>(); control && control->IsInteractable()) {
        controls.push_back({object});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectShown(object.Child(i), controls);
}

}  // namespace

// Climbs from the parent to the nearest panel, or to the topmost object if there is none, and
// leaves out what lies between. Equal names within one panel therefore give the same result. The
// object must have a parent.
std::string Control::Name() const {
    const SceneObject* panel = Object->Parent();
    while (panel->Parent() && !IsPanel(*panel)) panel = panel->Parent();
    return panel->Name + '/' + Object->Name;
}

Vec2 Control::Center() const {
    const Vec2 center = WorldToScreen(Object->WorldRect().Center());
    return {std::round(center.x), std::round(center.y)};
}

bool Control::IsInReach() const {
    if (!Rect{{0, 0}, Device::Instance().Info().ScreenSize}.Contains(Center())) return false;
    const SceneObject* const hit = EventSystem::Instance().Raycast(Center());
    // The ray may hit a part of the control, such as a child, which counts as well.
    return hit && drive::IsWithin(*hit, *Object);
}

std::vector<Control> ShownControls() {
    std::vector<Control> controls;
    CollectShown(Scenes::Instance().Root(), controls);
    return controls;
}

std::vector<Control> AllControls() {
    std::vector<Control> controls;
    Scenes::Instance().Root().ForEach<Selectable>([&](Selectable& control) { controls.push_back({control.Object()}); });
    return controls;
}

}  // namespace orvalin::soak
