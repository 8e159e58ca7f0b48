/*
 * Offers to carry on a game that is about to be lost, for a watched video or for gold. The
 * record's LastChanceCount decides which one button Open shows. Both ways of paying end in
 * Continue, which tells the current game to go on; closing the panel in another way tells it that
 * the chance was declined.
 */
#include "screens/ingame/UIGameLastChancePanel.hpp"

#include "data/constant/Economy.hpp"
#include "data/save/UserData.hpp"
#include "framework/tween/pTween.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {

namespace {

/// The `LastChanceCount` at which each offer is made; from there on it is the full price.
constexpr int kVideoOffer = 0;
// Count 0 offers the video, 1 the discount, and 2 or more the full price.
constexpr int kDiscountOffer = 1;

// Endless and normal games keep separate marks, so a video watched in one leaves the other's offer
// open.
bool WasVideoUsedToday() {
    const data::UserData& user = data::UserData::Instance();
    return CurrentWorld().IsEndless() ? user.DidInfinityLastChanceAdsToday() : user.DidNormalLastChanceAdsToday();
}

void MarkVideoUsedToday() {
    data::UserData& user = data::UserData::Instance();
    if (CurrentWorld().IsEndless()) {
        user.SetDidInfinityLastChanceAdsToday(true);
    } else {
        user.SetDidNormalLastChanceAdsToday(true);
    }
}

}  // namespace

void UIGameLastChancePanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    AdLastChanceBtn->OnClick.Set([this] { OnClickAdLastChanceBtn(); });
    GoldDiscountLastChanceBtn->OnClick.Set([this] { OnClickGoldLastChanceBtn(); });
    GoldLastChanceBtn->OnClick.Set([this] { OnClickGoldLastChanceBtn(); });
    UIPopupPanel::OnCreate();
}

void UIGameLastChancePanel::Open() {
    UIPopupPanel::Open();
    // Runs on while the panel is open, as a video may finish loading only after the button is
    // shown.
    StartRoutine(framework::pTween::While([] { return true; },
                                          [this](float /*elapsed*/) {
                                              AdLastChanceBtn->Interactable =
                                                  services::AdsManager::Instance().IsRewardVideoLoaded();
                                          }));

    // A reference, so that moving on from a video already used today changes the record itself.
    // OnClickGoldLastChanceBtn reads the count from there, and so charges the price of the button
    // that is shown.
    int& offer = data::UserData::Instance().LastPlayRecordInfo.LastChanceCount;
    if (offer == kVideoOffer && WasVideoUsedToday()) offer = kDiscountOffer;
    AdLastChanceBtn->Object().SetActive(offer == kVideoOffer);
    GoldDiscountLastChanceBtn->Object().SetActive(offer == kDiscountOffer);
    GoldLastChanceBtn->Object().SetActive(offer > kDiscountOffer);
    _adSuccessHandled = false;
}

bool UIGameLastChancePanel::Close() {
    if (!_adSuccessHandled) CurrentGame().OnLastChance(false);
    return UIPopupPanel::Close();
}

void UIGameLastChancePanel::OnClickAdLastChanceBtn() {
    const bool isShowing = services::ShowRewardedVideo([self = Handle(*this)](bool isWatched) {
        // The back key may have given the game up before the video appeared.
        if (!isWatched || !IsShown(self)) return;
        shell::LogCountEvent("last_chance");
        MarkVideoUsedToday();
        self->Continue();
    });
    // When no video can be shown, the panel closes, which counts as declining.
    if (!isShowing) Close();
}

void UIGameLastChancePanel::OnClickGoldLastChanceBtn() {
    data::UserData& user = data::UserData::Instance();
    // Both gold buttons lead here, so the price comes from the count and not from the button.
    const bool isDiscounted = user.LastPlayRecordInfo.LastChanceCount == kDiscountOffer;
    const int price = isDiscounted ? Constant::LastChanceGoldDiscountQuantity : Constant::LastChanceGoldQuantity;
    // Exactly the price is not enough.
    if (user.Gold() <= price) return ShowPopup(Scene().TheUIShopPopupPanel, UIShopPopupPanel::TabType::Gold);

    user.AddGold(-price);
    shell::ApplicationManager::Instance().LogEventGoldSpend("ITM007");
    MainMenu::Instance().OnForceCurrencyGold();
    Continue();
}

void UIGameLastChancePanel::Continue() {
    CurrentGame().OnLastChance(true);
    const int taken = data::UserData::Instance().LastPlayRecordInfo.LastChanceRealLogCount;
    shell::ApplicationManager::Instance().LogEventService("LastChance", std::to_string(taken));
    // Set for gold as well as for the video, and before Close, which would otherwise report the
    // chance as declined right after it was taken.
    _adSuccessHandled = true;
    Close();
}

}  // namespace orvalin::screens
