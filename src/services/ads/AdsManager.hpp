#pragma once

#include <functional>

#include "services/ads/AdMediation.hpp"

namespace orvalin {
class SceneObject;
}

namespace orvalin::services {

/// Keeps the ads loaded, shows them on request and hands each result to a one-shot callback. Main thread only.
class AdsManager {
public:
    /// The first use starts the SDK.
    static AdsManager& Instance();
    static bool IsInstanceNull();

    /// True when the player has paid to be rid of ads.
    static std::function<bool()>& IsRemoveADFunc();
    /// The tracking authorisation on platforms that have one.
    static int& ATTCode();

    /// Whether the save holds a purchase or a subscription that takes the banner away.
    static bool IsBannerPaidOff();
    /// In units of the main canvas.
    static int CalculateBannerHeight();
    /// The same for any canvas that covers the screen.
    static int BannerHeightOn(const SceneObject& canvas);
    static float DPToPixel(float fixedResolutionHeight, float resolutionHeight, float dpHeight, float dpi);
    /// Marks the banner's place on the main canvas in red, for checking layouts.
    static void CreateDebugBanner(float bannerHeight);

    /// Runs once the next interstitial has closed, or has failed to appear.
    std::function<void()> OnInterstitialAdClose;
    /// Told whether the next rewarded video was watched.
    std::function<void(bool)> OnRewardVideoSucess;
    bool IsShowingInterstitial = false;
    bool IsShowingRewardBasedVideo = false;

    /// Loads an interstitial unless one is ready.
    void CheckAds();
    bool IsInterstitialLoaded() const;
    bool IsRewardVideoLoaded() const;

    /// With ads removed it only runs `OnInterstitialAdClose`. Without a loaded ad these do nothing and call nothing.
    void ShowInterstitialAds();
    void ShowVideoAds();

    void ShowBannerView();
    void HideBannerView();

    void UpdateUnifiedUserConsent(bool isAccept);
    void Start(const std::function<void()>& callback) { callback(); }

private:
    class Relay;

    void StartSdk();
    void Load(AdKind kind);

    void OnInitialized(bool isSuccess);
    void OnLoadFailed(AdKind kind);
    void OnDisplayed(AdKind kind);
    void OnDisplayFailed(AdKind kind);
    void OnHidden(AdKind kind);
    void OnRevenuePaid(AdKind kind);

    void FinishInterstitial();
    void FinishRewarded(bool isWatched);

    bool _isInitialized = false;
    /// The rewarded video shown last has reported its impression.
    bool _rewaredAdsComplete = false;
};

}  // namespace orvalin::services
