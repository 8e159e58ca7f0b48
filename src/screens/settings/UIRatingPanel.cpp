/*
 * Wires the rating popup's two buttons and keeps the gold counter out of its way: Open hides the
 * counter and Close brings it back, so a way out that skips Close would leave it hidden.
 */
#include "screens/settings/UIRatingPanel.hpp"

#include "data/constant/Addresses.hpp"
#include "engine/ui/Canvas.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/Links.hpp"
#include "screens/hud/UIGameMainPanel.hpp"

namespace orvalin::screens {
namespace {

/// The result below has lifted the counter above every popup.
void ShowGoldCounter(bool isShown) {
    Scene().TheUIGameMainPanel->GoldBtnCanvas->Object().SetActive(isShown);
}

}  // namespace

void UIRatingPanel::OnCreate() {
    YesBtn->OnClick.Set([this] { OnClickYesBtn(); });
    CloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIRatingPanel::Open() {
    UIPopupPanel::Open();
    ShowGoldCounter(false);
}

bool UIRatingPanel::Close() {
    UIPopupPanel::Close();
    ShowGoldCounter(true);
    return true;
}

void UIRatingPanel::OnClickYesBtn() {
    // Closing first puts the gold counter back before the link is opened.
    Close();
    OpenLink(Constant::URL_RatingGameAndroid());
}

}  // namespace orvalin::screens
