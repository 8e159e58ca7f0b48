#include "soak/WayToMenu.hpp"

#include "drive/Observe.hpp"
#include "engine/ui/Toggle.hpp"
#include "soak/Controls.hpp"
#include "soak/ScriptedGame.hpp"

namespace orvalin::soak {
namespace {

/// Enough for a long queue of undelivered purchases.
constexpr int kMaxSteps = 100;

/// Where the back key does nothing or leads away from the menu: how the names of the controls to tap instead end.
constexpr std::string_view kWaysOn[] = {
    "/DisagreeBtn", "UIGameTemplatePopupPanel/YesBtn", "/GotoMainBtn",
    "/MainBtn",     "UISaveLoadPanel/CloseBtn",        "UIMigrationReferrerPanel/NoBtn"};

void Tap(ScriptedGame& game, const Control& control) {
    game.Do(fmt::format("press {} {}", control.Center().x, control.Center().y));
    game.Do("release");
}

bool TapWayOn(ScriptedGame& game) {
    const std::vector<Control> controls = ShownControls();
    for (const std::string_view ending : kWaysOn) {
        for (const Control& control : controls) {
            if (!control.Name().ends_with(ending) || !control.IsInReach()) continue;
            Tap(game, control);
            return true;
        }
    }
    for (const Control& control : controls) {
        const Toggle* const box = control.Object->Get<Toggle>();
        if (!box || box->IsOn() || !control.Name().starts_with("UITermsPanel") || !control.IsInReach()) continue;
        Tap(game, control);
        return true;
    }
    return false;
}

bool IsAtMenu() {
    const drive::observe::Outline now = drive::observe::Glance();
    return now.Scene == "Main" && now.Popups.empty();
}

}  // namespace

void RestAtMenu(ScriptedGame& game) {
    if (Input::Instance().Touch()) game.Do("release");
    for (int step = 0; step < kMaxSteps && game.IsRunning(); ++step) {
        if (drive::observe::Glance().Popups.empty()) game.Do("ready");
        // For the opening of a popup, or at the menu for a late purchase or reply and for the last effects.
        game.Do(IsAtMenu() ? "wait 5" : "wait 0.6");
        if (!game.IsRunning() || TapWayOn(game)) continue;
        if (IsAtMenu() && drive::observe::IsReady()) break;
        if (!IsAtMenu()) game.Do("back");
    }
    if (game.IsRunning()) game.Do("rest");
}

}  // namespace orvalin::soak
