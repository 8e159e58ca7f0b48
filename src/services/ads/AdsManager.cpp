/*
 * Drives the ad mediation SDK and turns its events into game callbacks. Requests go out through
 * `Sdk()`; the handlers from `OnInitialized` to `OnRevenuePaid` update the showing flags, reload,
 * and end in `FinishInterstitial` or `FinishRewarded`, which run the waiting callback. Until
 * `OnInitialized` has reported success, no ad counts as loaded. A caller sets its callback before
 * it shows an ad, because the result arrives through that one slot.
 */
#include "services/ads/AdsManager.hpp"

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "engine/scene/Singleton.hpp"
#include "services/Callback.hpp"
#include "services/Providers.hpp"
#include "services/ServiceHost.hpp"
#include "services/SettingKeys.hpp"
#include "services/ads/AdRelay.hpp"
#include "services/ads/Consent.hpp"

namespace orvalin::services {
namespace {

constexpr char kAdViewEvent[] = "af_ads_view";

/// What may be set before the manager exists.
struct AdsStatics {
    static constexpr int kTrackingAuthorised = 3;

    // Empty until the game sets it, so it must be tested before it is called.
    std::function<bool()> IsRemoveADFunc;
    // Starts as authorised, so a platform that never sets it counts as having permission.
    int ATTCode = kTrackingAuthorised;
};

AdMediation& Sdk() {
    return *Providers::Instance().TheAds;
}

const char* UnitSetting(AdKind kind) {
    if (kind == AdKind::Banner) return SettingKeys::kBannerUnit;
    return kind == AdKind::Interstitial ? SettingKeys::kInterstitialUnit : SettingKeys::kRewardedUnit;
}

}  // namespace

// Searches before creating, so that `StartSdk` runs only on the call that makes the manager.
AdsManager& AdsManager::Instance() {
    if (AdsManager* existing = FindSingleton<AdsManager>()) return *existing;
    AdsManager& created = Singleton<AdsManager>();
    created.StartSdk();
    return created;
}

// Looks without creating, which lets a caller ask about the manager without starting the SDK.
bool AdsManager::IsInstanceNull() {
    return !FindSingleton<AdsManager>();
}

std::function<bool()>& AdsManager::IsRemoveADFunc() {
    return Singleton<AdsStatics>().IsRemoveADFunc;
}

int& AdsManager::ATTCode() {
    return Singleton<AdsStatics>().ATTCode;
}

// Either sign is enough. A removal value of 0 with an expiry of -1 keeps the banner; a change in
// one of them takes it away.
bool AdsManager::IsBannerPaidOff() {
    const data::UserData& user = data::UserData::Instance();
    return user.LogValue(Constant::InventoryItemLogID_RemoveADS) != 0 ||
           user.LogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp) != -1;
}

// The privacy settings go in before `Initialize`, so the SDK has them from its start. A player
// without a stored answer is passed on as consenting.
void AdsManager::StartSdk() {
    UpdateUnifiedUserConsent(Consent::StoredAnswer().value_or(true));
    Sdk().SetDoNotSell(true);
    Sdk().SetVerboseLogging(false);
    Sdk().Initialize(std::make_shared<Relay>());
}

void AdsManager::UpdateUnifiedUserConsent(bool isAccept) {
    Sdk().SetHasUserConsent(isAccept);
    Sdk().SetDataProcessingOptions({});
}

void AdsManager::Load(AdKind kind) {
    Sdk().Load(kind, Settings::Instance().Text(UnitSetting(kind)));
}

void AdsManager::CheckAds() {
    // `IsInterstitialLoaded` is also false before initialization, so the flag needs its own test;
    // otherwise this would load from an SDK that isn't ready.
    if (_isInitialized && !IsInterstitialLoaded()) Load(AdKind::Interstitial);
}

bool AdsManager::IsInterstitialLoaded() const {
    return _isInitialized && Sdk().IsReady(AdKind::Interstitial);
}

bool AdsManager::IsRewardVideoLoaded() const {
    return _isInitialized && Sdk().IsReady(AdKind::Rewarded);
}

void AdsManager::ShowInterstitialAds() {
    // Calling an empty `std::function` throws, hence the first test. With ads removed the callback
    // is notified within this call, not a frame later.
    if (IsRemoveADFunc() && IsRemoveADFunc()()) {
        Notify(OnInterstitialAdClose);
    } else if (IsInterstitialLoaded()) {
        // Set ahead of `OnDisplayed`, so there is no gap in which the ad has been requested but
        // the flag still reads false.
        IsShowingInterstitial = true;
        Sdk().Show(AdKind::Interstitial);
    }
}

void AdsManager::ShowVideoAds() {
    if (!IsRewardVideoLoaded()) return;
    IsShowingRewardBasedVideo = true;
    // An impression that an earlier video reported too late must not pay for this one.
    _rewaredAdsComplete = false;
    Sdk().Show(AdKind::Rewarded);
}

void AdsManager::ShowBannerView() {
    Sdk().SetBannerShown(true);
}

void AdsManager::HideBannerView() {
    Sdk().SetBannerShown(false);
}

// After a failure `_isInitialized` stays false, and the loaded checks keep answering false. The
// interstitial isn't loaded here; its first load comes from `CheckAds`.
void AdsManager::OnInitialized(bool isSuccess) {
    if (!isSuccess) {
        Log::Error("The ad mediation failed to initialize");
        return;
    }
    _isInitialized = true;
    Load(AdKind::Rewarded);
    Load(AdKind::Banner);
    Sdk().SetBannerShown(!IsBannerPaidOff());
}

void AdsManager::OnLoadFailed(AdKind kind) {
    if (kind == AdKind::Rewarded) IsShowingRewardBasedVideo = false;
    Load(kind);
}

void AdsManager::OnDisplayed(AdKind kind) {
    if (kind == AdKind::Interstitial) IsShowingInterstitial = true;
    if (kind == AdKind::Rewarded) IsShowingRewardBasedVideo = true;
}

void AdsManager::OnDisplayFailed(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        // A stage may be waiting for it to close.
        CallNextFrame([this] { FinishInterstitial(); });
    } else if (kind == AdKind::Rewarded) {
        // Unlike the interstitial, a failed video reports within this call, as not watched: there
        // is no late impression to wait for.
        IsShowingRewardBasedVideo = false;
        Load(kind);
        FinishRewarded(false);
    }
}

void AdsManager::OnHidden(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        ServiceHost::Instance().LogCountEvent("inter");
        ServiceHost::Instance().LogCountEvent(kAdViewEvent);
        CallNextFrame([this] { FinishInterstitial(); });
    } else if (kind == AdKind::Rewarded) {
        // The order for a watched video is: hidden, impression reported, then
        // `FinishRewarded(true)` on the next frame. The exchange there also resets the flag, so
        // one impression counts for one result.
        IsShowingRewardBasedVideo = false;
        Load(kind);
        // The impression may be reported just after the close.
        CallNextFrame([this] { FinishRewarded(std::exchange(_rewaredAdsComplete, false)); });
    }
}

void AdsManager::OnRevenuePaid(AdKind kind) {
    // The paid impression is the only evidence of a watched video; closing alone yields false.
    if (kind == AdKind::Rewarded) _rewaredAdsComplete = true;
}

void AdsManager::FinishInterstitial() {
    // Cleared before the callback runs, so code in the callback sees that no interstitial is
    // showing.
    IsShowingInterstitial = false;
    Log::Guard([this] { NotifyOnce(OnInterstitialAdClose); });
    Load(AdKind::Interstitial);
}

void AdsManager::FinishRewarded(bool isWatched) {
    // A video counts as a view only when watched, whereas `OnHidden` counts every closed
    // interstitial.
    if (isWatched) ServiceHost::Instance().LogCountEvent(kAdViewEvent);
    NotifyOnce(OnRewardVideoSucess, isWatched);
}

}  // namespace orvalin::services
