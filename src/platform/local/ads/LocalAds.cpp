/*
 * Plays the part of an ad network: Load notes a unit for its kind, Show uses it up and opens a
 * sheet, and the banner follows from whether it is wanted and loaded. Events reach the listener as
 * jobs on ProviderHost's worker, in the order in which they were reported, so none arrives inside
 * the call that caused it. Initialize must come first, because the reports call the listener that
 * it stores.
 */
#include "platform/local/ads/LocalAds.hpp"

#include "engine/io/Settings.hpp"
#include "platform/local/LocalFaults.hpp"
#include "platform/local/ProviderHost.hpp"
#include "platform/local/ads/AdSheets.hpp"

namespace orvalin::platform {
namespace {

using services::AdKind;
using services::AdListener;

constexpr float kBannerRefreshSeconds = 120;
/// The game asks again at once, so a failure that took no time would come in every frame.
constexpr float kFailedLoadSeconds = 1;

struct KindInfo {
    const char* Setting;
    const char* Format;
};

constexpr KindInfo InfoOf(AdKind kind) {
    if (kind == AdKind::Banner) return {"ads.banner", "BANNER"};
    if (kind == AdKind::Interstitial) return {"ads.interstitial", "INTERSTITIAL"};
    return {"ads.rewarded", "REWARDED"};
}

}  // namespace

void LocalAds::Initialize(std::shared_ptr<AdListener> listener) {
    _listener = std::move(listener);
    ProviderHost::Instance().RunOnWorker(
        [listener = _listener, isSuccess = !LocalFaults::Instance().AdStart] { listener->OnInitialized(isSuccess); });
}

void LocalAds::Load(AdKind kind, const std::string& unitID) {
    // A kind that is switched off in the settings gets no answer at all, not even a failure.
    if (!Settings::Instance().Flag(InfoOf(kind).Setting)) return;
    if (LocalFaults::Instance().AdLoad) return FailToLoad(kind);
    _loadedUnits[kind] = unitID;
    SyncBanner();
}

void LocalAds::FailToLoad(AdKind kind) {
    Handle<Tween>& failure = _failingLoads[kind];
    // Further loads of this kind while a failure is pending share that one report.
    if (failure) return;
    // Unscaled, so the failure also arrives while the game's time stands still.
    failure = DelayedCall(kFailedLoadSeconds, [this, kind] { Report(&AdListener::OnLoadFailed, kind); }).Unscaled();
}

void LocalAds::Show(AdKind kind) {
    // Extracting the unit uses up the load even if the display then fails, so the next Show needs
    // a new Load.
    const auto loaded = _loadedUnits.extract(kind);
    if (!loaded || LocalFaults::Instance().AdDisplay) return Report(&AdListener::OnDisplayFailed, kind);

    Report(&AdListener::OnDisplayed, kind);
    // Copies the unit ID, because `loaded` ends with this call while a rewarded sheet reports
    // seconds later.
    const auto reportImpression = [this, kind, unitID = loaded.mapped()] { ReportImpression(kind, unitID); };
    const auto reportHidden = [this, kind] { Report(&AdListener::OnHidden, kind); };
    // A rewarded ad reports its impression only after the full countdown. Closed after 2 of its 3
    // seconds, it gives OnDisplayed and OnHidden but no OnRevenuePaid. An interstitial reports it
    // at once.
    if (kind == AdKind::Rewarded) {
        OpenRewardedSheet(reportImpression, reportHidden);
    } else {
        reportImpression();
        OpenInterstitialSheet(reportHidden);
    }
}

void LocalAds::SetBannerShown(bool isShown) {
    _isBannerWanted = isShown;
    SyncBanner();
}

void LocalAds::SyncBanner() {
    const bool isShown = _isBannerWanted && IsReady(AdKind::Banner);
    // The running refresh routine doubles as the record that the banner is showing. Without this
    // check, a repeated Load or SetBannerShown would restart the routine and report another
    // impression.
    if (isShown == _bannerRefresh.IsRunning()) return;
    if (!_bannerStrip) _bannerStrip = BuildBannerStrip();
    _bannerStrip->SetActive(isShown);
    if (isShown) {
        _bannerRefresh = ProviderHost::Instance().StartRoutine(etorRefreshBanner());
    } else {
        _bannerRefresh.Stop();
    }
}

Routine LocalAds::etorRefreshBanner() const {
    while (true) {
        // Reports at 0, 120, 240 seconds and so on while the banner shows. The unit is looked up
        // each time, so one loaded meanwhile is used from the next report on.
        ReportImpression(AdKind::Banner, _loadedUnits.at(AdKind::Banner));
        co_await RealSeconds(kBannerRefreshSeconds);
    }
}

bool LocalAds::IsInConsentGeography() const {
    return Settings::Instance().Flag("ads.gdpr");
}

void LocalAds::ShowConsentDialog(std::function<void(std::optional<bool>)> onCompleted) {
    OpenConsentSheet([onCompleted = std::move(onCompleted)](std::optional<bool> answer) {
        // The sheet answers on the main thread; the job passes the answer on from the worker, like
        // the listener's events.
        ProviderHost::Instance().RunOnWorker([onCompleted, answer] { onCompleted(answer); });
    });
}

void LocalAds::Report(void (AdListener::*event)(AdKind), AdKind kind) const {
    // The job holds the listener by shared pointer, which keeps it alive until the event is
    // delivered.
    ProviderHost::Instance().RunOnWorker([listener = _listener, event, kind] { (*listener.*event)(kind); });
}

void LocalAds::ReportImpression(AdKind kind, const std::string& unitID) const {
    const services::AdImpression impression{
        .NetworkName = "Local", .AdUnitID = unitID, .Format = InfoOf(kind).Format, .RevenuePrecision = "exact"};
    ProviderHost::Instance().RunOnWorker(
        [listener = _listener, kind, impression] { listener->OnRevenuePaid(kind, impression); });
}

}  // namespace orvalin::platform
