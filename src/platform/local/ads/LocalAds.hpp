#pragma once

#include <map>

#include "engine/anim/Tween.hpp"
#include "engine/scene/SceneObject.hpp"
#include "services/ads/AdMediation.hpp"

namespace orvalin::platform {

/// Shows stand-ins that advertise nothing and earn nothing. The settings "ads.banner", "ads.interstitial" and
/// "ads.rewarded" say which kinds it has; the load of any other never ends, so that it is not retried.
class LocalAds final : public services::AdMediation {
public:
    /// What the game has asked for; a stand-in has no personal data to apply it to.
    struct Preferences {
        bool HasUserConsent = false;
        bool DoNotSell = false;
        bool IsVerbose = false;
        std::vector<std::string> DataProcessingOptions;
    };

    const Preferences& Requested() const { return _requested; }

    void SetHasUserConsent(bool hasConsent) override { _requested.HasUserConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { _requested.DoNotSell = doNotSell; }
    void SetVerboseLogging(bool isVerbose) override { _requested.IsVerbose = isVerbose; }
    void SetDataProcessingOptions(std::vector<std::string> options) override {
        _requested.DataProcessingOptions = std::move(options);
    }
    void Initialize(std::shared_ptr<services::AdListener> listener) override;

    void Load(services::AdKind kind, const std::string& unitID) override;
    bool IsReady(services::AdKind kind) const override { return _loadedUnits.contains(kind); }
    void Show(services::AdKind kind) override;
    void SetBannerShown(bool isShown) override;

    bool IsInConsentGeography() const override;
    void ShowConsentDialog(std::function<void(std::optional<bool>)> onCompleted) override;

private:
    /// Calls the listener on the worker thread.
    void Report(void (services::AdListener::*event)(services::AdKind), services::AdKind kind) const;
    void ReportImpression(services::AdKind kind, const std::string& unitID) const;

    /// Requests that come while one is failing share its failure.
    void FailToLoad(services::AdKind kind);
    void SyncBanner();
    Routine etorRefreshBanner() const;

    Preferences _requested;
    std::shared_ptr<services::AdListener> _listener;
    std::map<services::AdKind, std::string> _loadedUnits;
    std::map<services::AdKind, Handle<Tween>> _failingLoads;
    bool _isBannerWanted = false;
    Handle<SceneObject> _bannerStrip;
    RoutineHandle _bannerRefresh;
};

}  // namespace orvalin::platform
