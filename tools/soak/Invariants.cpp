/*
 * Checks the running game against two sets of rules and throws at the first that is broken. One
 * set suits any moment and looks at possessions, the popup stack and pausing; the other demands an
 * idle menu with nothing left over from a game.
 */
#include "soak/Invariants.hpp"

#include <algorithm>

#include "data/save/UserData.hpp"
#include "drive/ObjectPath.hpp"
#include "drive/Observe.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/windows/UIPopup.hpp"
#include "soak/Controls.hpp"
#include "soak/Finding.hpp"

namespace orvalin::soak {
namespace {

using framework::UIPopup;

void CheckPossessions() {
    const data::UserData& user = data::UserData::Instance();
    Require(user.Gold() >= 0 && user.Stars() >= 0, "the player has {} gold and {} stars", user.Gold(), user.Stars());
    for (const auto& item : user.Inventory().UnifiedInventoryDict.At(data::UnifiedInventoryItemType::GameItem)) {
        Require(item.Quantity >= 0, "the player has {} of an item", item.Quantity);
    }
}

}  // namespace

void CheckInvariants() {
    CheckPossessions();
    for (const Handle<UIPopup>& popup : UIPopup::LastPopupStack()) {
        Require(popup && popup->IsLive(), "a popup on the stack is hidden or gone");
    }

    const drive::observe::Outline now = drive::observe::Glance();
    const bool isPaused = std::any_of(now.Popups.begin(), now.Popups.end(), [](const std::string& name) {
        return name.starts_with("UIGamePausePopupPanel");
    });
    // Works both ways: a pause popup at time scale 1 fails, and so does time scale 0 without that
    // popup.
    Require(isPaused == (now.TimeScale == 0), "the time scale is {} and the game is {}paused", now.TimeScale,
            isPaused ? "" : "not ");
    // The rules below are about the menu, so other scenes are done here.
    if (now.Scene != "Main") return;
    Require(now.World == "None", "a game goes on behind the menu");
    for (const std::string& name : now.Popups) Require(!name.starts_with("UIGame"), "{} lies over the menu", name);
}

void CheckMenuAtRest() {
    const drive::GameState state = drive::observe::State();
    Require(state.Scene == "Main" && state.Popups.empty(), "the menu can't be reached");
    Require(!state.IsBlocked, "the input stays blocked");
    Require(state.TimeScale == 1, "the menu runs at time scale {}", state.TimeScale);
    Require(state.World.Bricks.empty() && state.World.Flying.empty(), "the last game left bricks or balls behind");
    // The stack was found empty above, so any live popup met here is one that the stack does not
    // know.
    Scenes::Instance().Root().ForEach<UIPopup>([](const UIPopup& popup) {
        Require(!popup.IsLive(), "{} shows but is not on the stack", popup.Object().Name);
    });

    // Being shown is not enough: the touch must arrive, which also uncovers something left lying
    // over the menu.
    for (const char* path : {"UIMainMenuPanel/ShopBtn", "UIMainMenuPanel/InfinityModeBtn"}) {
        const Control button{drive::FindActive(path)};
        // The handle is tested first because IsInReach follows it.
        Require(button.Object && button.IsInReach(), "{} can't be tapped", path);
    }
}

}  // namespace orvalin::soak
