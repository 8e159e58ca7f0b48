#include "engine/ui/Raycaster.hpp"

#include "engine/scene/Scenes.hpp"

namespace orvalin {

std::vector<Handle<Raycaster>> Raycaster::All() {
    std::vector<Handle<Raycaster>> all;
    Scenes::Instance().Root().ForEach<Raycaster>([&](Raycaster& raycaster) {
        if (raycaster.Object().IsActiveInHierarchy()) all.emplace_back(raycaster);
    });
    return all;
}

}  // namespace orvalin
