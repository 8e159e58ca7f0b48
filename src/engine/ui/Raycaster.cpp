#include "engine/ui/Raycaster.hpp"

#include "engine/scene/Scenes.hpp"

namespace orvalin {
namespace {

/// Most of the tree is hidden popups and idle pooled objects, which this never enters.
void CollectActive(const SceneObject& object, std::vector<Handle<Raycaster>>& all) {
    if (!object.IsActiveInHierarchy()) return;
    if (Raycaster* raycaster = object.Get<Raycaster>()) all.emplace_back(raycaster);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActive(object.Child(i), all);
}

}  // namespace

std::vector<Handle<Raycaster>> Raycaster::All() {
    std::vector<Handle<Raycaster>> all;
    CollectActive(Scenes::Instance().Root(), all);
    return all;
}

}  // namespace orvalin
