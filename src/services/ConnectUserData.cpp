/*
 * Fills the hooks through which the save data reaches the ad, banner and network services and the
 * host. Each hook looks its service up when it is called, so connecting creates none of them.
 */
#include "services/ConnectUserData.hpp"

#include "data/save/UserDataHooks.hpp"
#include "services/ServiceHost.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/banners/BrivaneManager.hpp"
#include "services/server/NetworkHelper.hpp"

namespace orvalin::services {

void ConnectUserData() {
    data::UserDataHooks& hooks = data::UserDataHooks::Instance();
    hooks.InitializeRequestSender = [] { NetworkHelper::Instance(); };
    hooks.AdShowPlayCount = [] { return BrivaneManager::Instance().AdShowPlayCount(); };
    hooks.IsInterstitialLoaded = [] { return AdsManager::Instance().IsInterstitialLoaded(); };
    hooks.ShowInterstitial = [](std::function<void()> onClosed) {
        AdsManager& ads = AdsManager::Instance();
        ads.OnInterstitialAdClose = [onClosed = std::move(onClosed)] {
            // Cleared before onClosed runs, so that a handler onClosed installs for the next ad
            // survives.
            AdsManager::Instance().OnInterstitialAdClose = nullptr;
            onClosed();
        };
        ads.ShowInterstitialAds();
    };
    hooks.RefreshRemoveAdsOffers = [] {
        ServiceHost& host = ServiceHost::Instance();
        if (host.IsSceneReady()) host.ForceSetupFromRemoveADItem();
    };
}

}  // namespace orvalin::services
