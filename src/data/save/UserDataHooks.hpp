#pragma once

#include <functional>

namespace orvalin::data {

/// What UserData needs of the services and screens above it. They may be set before it exists; any may stay unset.
struct UserDataHooks {
    static UserDataHooks& Instance();

    /// Called whenever the saves have been loaded, so that the queued requests get sent.
    std::function<void()> InitializeRequestSender;
    /// How many stages lie between two interstitials; 1 when unset.
    std::function<int()> AdShowPlayCount;
    std::function<bool()> IsInterstitialLoaded;
    /// Shows the loaded interstitial, and calls its argument once when that has closed.
    std::function<void(std::function<void()> onClosed)> ShowInterstitial;
    /// Lets the menu, if there is one, check its remove-ads offers again.
    std::function<void()> RefreshRemoveAdsOffers;
};

}  // namespace orvalin::data
