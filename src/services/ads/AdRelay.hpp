#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/Dispatcher.hpp"
#include "services/ads/AdsManager.hpp"

namespace orvalin::services {

class AnalyticsBackend;
class Attribution;

/// Carries the SDK's callbacks from whatever thread they arrive on to the ad manager. It holds all that it needs on
/// those threads, so the SDK may keep calling it after the runtime has ended.
class AdsManager::Relay final : public AdListener {
public:
    /// On the main thread.
    Relay();

    void OnInitialized(bool isSuccess) override;
    void OnLoadFailed(AdKind kind) override { Forward(&AdsManager::OnLoadFailed, kind); }
    void OnDisplayed(AdKind kind) override { Forward(&AdsManager::OnDisplayed, kind); }
    void OnDisplayFailed(AdKind kind) override { Forward(&AdsManager::OnDisplayFailed, kind); }
    void OnHidden(AdKind kind) override { Forward(&AdsManager::OnHidden, kind); }
    /// Records the revenue on the calling thread: the main one may be asleep behind a full-screen ad.
    void OnRevenuePaid(AdKind kind, const AdImpression& impression) override;

private:
    void Forward(void (AdsManager::*handler)(AdKind), AdKind kind) const;

    const Dispatcher _mainThread;
    const std::shared_ptr<AnalyticsBackend> _analytics;
    const std::shared_ptr<Attribution> _attribution;
    const std::string _mediationName;
};

}  // namespace orvalin::services
