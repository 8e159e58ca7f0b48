#pragma once

#include "framework/windows/UIPopup.hpp"
#include "shell/SceneInstanceManager.hpp"

namespace orvalin::screens {

/// The main scene's registry.
inline shell::SceneInstanceManager& Scene() {
    return shell::SceneInstanceManager::Instance();
}

/// Activates a popup and opens it with the arguments.
template <class Popup, class... Args>
void ShowPopup(const Handle<Popup>& popup, Args&&... args) {
    popup->Object().SetActive(true);
    popup->Open(std::forward<Args>(args)...);
}

template <class Panel>
bool IsShown(const Handle<Panel>& panel) {
    return panel && panel->Object().IsActiveInHierarchy();
}

}  // namespace orvalin::screens
