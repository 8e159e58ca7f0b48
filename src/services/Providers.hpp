#pragma once

#include <memory>

namespace orvalin::services {

class AdMediation;
class AnalyticsBackend;
class Attribution;
class GameAnalytics;
class GameServices;
class NotificationService;
class Store;

/// The outside services of this run. All are installed before the title starts. The pointers are shared because a
/// callback on another thread may still need one while the runtime ends.
struct Providers {
    static Providers& Instance();

    std::shared_ptr<AnalyticsBackend> TheAnalytics;
    std::shared_ptr<Attribution> TheAttribution;
    std::shared_ptr<GameAnalytics> TheGameAnalytics;
    std::shared_ptr<AdMediation> TheAds;
    std::shared_ptr<Store> TheStore;
    std::shared_ptr<GameServices> TheGameServices;
    std::shared_ptr<NotificationService> TheNotifications;
};

}  // namespace orvalin::services
