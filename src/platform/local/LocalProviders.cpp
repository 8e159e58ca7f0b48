/*
 * Builds the local providers and assigns them as one set, replacing whatever the set held. A
 * single LocalAnalytics fills the analytics, attribution and game analytics slots, so the three
 * share its state. LocalNotifications reads its file while it is built, so the data folder must be
 * known before the call.
 */
#include "platform/local/LocalProviders.hpp"

#include "platform/local/LocalCloud.hpp"
#include "platform/local/LocalNotifications.hpp"
#include "platform/local/ads/LocalAds.hpp"
#include "platform/local/analytics/LocalAnalytics.hpp"
#include "platform/local/store/LocalStore.hpp"
#include "services/Providers.hpp"

namespace orvalin::platform {

void InstallLocalProviders() {
    const auto analytics = std::make_shared<LocalAnalytics>();
    services::Providers::Instance() = {.TheAnalytics = analytics,
                                       .TheAttribution = analytics,
                                       .TheGameAnalytics = analytics,
                                       .TheAds = std::make_shared<LocalAds>(),
                                       .TheStore = std::make_shared<LocalStore>(),
                                       .TheGameServices = std::make_shared<LocalCloud>(),
                                       .TheNotifications = std::make_shared<LocalNotifications>()};
}

}  // namespace orvalin::platform
