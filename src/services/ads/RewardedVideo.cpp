/*
 * Stores the callback only when a video is loaded, so a refused call leaves an earlier callback in
 * place.
 */
#include "services/ads/RewardedVideo.hpp"

#include "services/ads/AdsManager.hpp"

namespace orvalin::services {

bool ShowRewardedVideo(std::function<void(bool isWatched)> onResult) {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardVideoLoaded()) return false;
    ads.OnRewardVideoSucess = std::move(onResult);
    ads.ShowVideoAds();
    return true;
}

}  // namespace orvalin::services
