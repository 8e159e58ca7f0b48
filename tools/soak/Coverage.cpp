/*
 * Keeps the tally of popups and controls by name, so that those never reached can be listed.
 */
#include "soak/Coverage.hpp"

#include "engine/scene/Scenes.hpp"
#include "framework/windows/UIPopup.hpp"
#include "soak/Controls.hpp"

namespace orvalin::soak {

// Names already present keep their counts, so this may also be called after counting has begun.
void Coverage::ListWhatExists() {
    Scenes::Instance().Root().ForEach<framework::UIPopup>(
        [this](const framework::UIPopup& popup) { Popups.try_emplace(popup.Object().Name); });
    for (const Control& control : AllControls()) Controls.try_emplace(control.Name());
    // Nothing in the game opens it.
    Popups.erase("UIGamePreviewPanel");
}

// The names come out sorted, as the map holds them.
std::vector<std::string> Coverage::Missed(const Counts& counts) {
    std::vector<std::string> names;
    for (const auto& [name, count] : counts) {
        if (count == 0) names.push_back(name);
    }
    return names;
}

}  // namespace orvalin::soak
