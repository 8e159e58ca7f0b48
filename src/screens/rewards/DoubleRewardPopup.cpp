/*
 * Both buttons end in the virtual Close, where the derived popup pays; the video button first
 * raises what Multiplier returns.
 */
#include "screens/rewards/DoubleRewardPopup.hpp"

#include "services/ads/AdsManager.hpp"
#include "services/ads/RewardedVideo.hpp"

namespace orvalin::screens {

void DoubleRewardPopup::OnCreate() {
    GetBtn->OnClick.Set([this] { Close(); });
    AD2XGetBtn->OnClick.Set([this] { OnClickAD2XGetBtn(); });
    UIPopupPanel::OnCreate();
}

void DoubleRewardPopup::Open() {
    UIPopupPanel::Open();
    // Without this reset, a doubled claim would double the next opening's reward too.
    _isRewardGoldDouble = false;
    AD2XGetBtn->Object().SetActive(services::AdsManager::Instance().IsRewardVideoLoaded());
}

void DoubleRewardPopup::OnClickAD2XGetBtn() {
    const bool isShowing = services::ShowRewardedVideo([self = Handle(this)](bool isWatched) {
        if (isWatched) self->OnVideoWatched();
    });
    if (isShowing) AD2XGetBtn->Object().SetActive(false);
}

void DoubleRewardPopup::OnVideoWatched() {
    // This must come before Close, because the payment reads Multiplier.
    _isRewardGoldDouble = true;
    Close();
}

}  // namespace orvalin::screens
