/*
 * Records ad revenue and passes the SDK's events on to the ad manager. Whatever thread a callback
 * comes from, the manager is touched only in tasks posted to the main thread, while revenue is
 * reported to analytics and attribution at once.
 */
#include "services/ads/AdRelay.hpp"

#include "engine/io/Settings.hpp"
#include "services/Providers.hpp"
#include "services/SettingKeys.hpp"
#include "services/analytics/AnalyticsBackend.hpp"
#include "services/analytics/Attribution.hpp"

namespace orvalin::services {
namespace {

constexpr char kRevenueCurrency[] = "USD";

}  // namespace

// Everything is looked up here, on the main thread, so that the callbacks need no singleton on
// theirs.
AdsManager::Relay::Relay()
    : _mainThread(Dispatcher::Instance()),
      _analytics(Providers::Instance().TheAnalytics),
      _attribution(Providers::Instance().TheAttribution),
      _mediationName(Settings::Instance().Text(SettingKeys::kMediationName)) {}

void AdsManager::Relay::OnInitialized(bool isSuccess) {
    // Instance is called inside the task, so the manager is looked up on the main thread.
    _mainThread.Post([isSuccess] { Instance().OnInitialized(isSuccess); });
}

void AdsManager::Relay::OnRevenuePaid(AdKind kind, const AdImpression& impression) {
    _analytics->LogEvent("ad_impression", {{"ad_platform", _mediationName},
                                           {"ad_source", impression.NetworkName},
                                           {"ad_unit_name", impression.AdUnitID},
                                           {"ad_format", impression.Format},
                                           {"value", impression.Revenue},
                                           {"currency", kRevenueCurrency}});
    _attribution->LogAdRevenue({.MonetizationNetwork = impression.NetworkName,
                                .MediationNetwork = _mediationName,
                                .Currency = kRevenueCurrency,
                                .Revenue = impression.Revenue,
                                .Details = {{"ad_unit", impression.AdUnitID},
                                            {"ad_type", impression.Format},
                                            {"placement", impression.Placement},
                                            {"revenue_precision", impression.RevenuePrecision}}});
    // The impression is used up by now; only its kind goes to the manager.
    Forward(&AdsManager::OnRevenuePaid, kind);
}

void AdsManager::Relay::Forward(void (AdsManager::*handler)(AdKind), AdKind kind) const {
    // Captures no this, so a waiting task does not need the relay to be alive.
    _mainThread.Post([handler, kind] { (Instance().*handler)(kind); });
}

}  // namespace orvalin::services
