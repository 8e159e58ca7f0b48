#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvalin::services {

enum class AdKind { Banner, Interstitial, Rewarded };

/// A paid impression.
struct AdImpression {
    std::string NetworkName;
    std::string AdUnitID;
    std::string Format;
    /// In US dollars.
    double Revenue = 0;
    std::string Placement;
    std::string RevenuePrecision;
};

/// Hears what becomes of the ads. Every call may come from any thread.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnInitialized(bool isSuccess) = 0;
    virtual void OnLoadFailed(AdKind kind) = 0;
    virtual void OnDisplayed(AdKind kind) = 0;
    virtual void OnDisplayFailed(AdKind kind) = 0;
    virtual void OnHidden(AdKind kind) = 0;
    virtual void OnRevenuePaid(AdKind kind, const AdImpression& impression) = 0;
};

/// The ad-mediation SDK, called on the main thread.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    /// For the secondary ad network.
    virtual void SetDataProcessingOptions(std::vector<std::string> options) = 0;
    virtual void Initialize(std::shared_ptr<AdListener> listener) = 0;

    /// Loading the banner creates it, at the top centre of the screen.
    virtual void Load(AdKind kind, const std::string& unitID) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    /// Uses up the loaded full-screen ad. Ends in either `OnHidden` or `OnDisplayFailed`.
    virtual void Show(AdKind kind) = 0;
    /// The banner refreshes itself only while it is shown.
    virtual void SetBannerShown(bool isShown) = 0;

    /// Whether the player lives where the GDPR's consent flow applies.
    virtual bool IsInConsentGeography() const = 0;
    /// Calls back once, from any thread: with the player's answer, or with none if there was no answer.
    virtual void ShowConsentDialog(std::function<void(std::optional<bool> hasConsented)> onCompleted) = 0;
};

}  // namespace orvalin::services
