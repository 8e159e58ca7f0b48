/*
 * Runs the ads manager against a scripted SDK whose events the test sends by hand. The manager
 * gives the SDK a listener when it starts, and the tests call that listener as the SDK would. Most
 * events take effect in a later frame, but revenue is recorded at once. A rewarded video counts as
 * watched only if its own revenue event comes in, so paying and hiding, and the frames between
 * them, decide each result.
 */
#include <atomic>
#include <set>
#include <thread>

#include "data/constant/Save.hpp"
#include "engine/io/Preferences.hpp"
#include "services/Providers.hpp"
#include "services/RecordedEvents.hpp"
#include "services/SettingKeys.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/Consent.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "support/ServicesTest.hpp"

namespace orvalin::services {
namespace {

using enum AdKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Loads at once, and leaves every event to the test.
struct ScriptedAds final : AdMediation {
    std::shared_ptr<AdListener> Listener;
    std::optional<bool> HasConsent;
    std::set<AdKind> Ready;
    std::vector<std::string> LoadedUnits;
    std::vector<AdKind> Shown;
    bool IsBannerShown = false;

    void SetHasUserConsent(bool hasConsent) override { HasConsent = hasConsent; }
    void SetDoNotSell(bool) override {}
    void SetVerboseLogging(bool) override {}
    void SetDataProcessingOptions(std::vector<std::string>) override {}
    void Initialize(std::shared_ptr<AdListener> listener) override { Listener = std::move(listener); }
    // Ready at once, with no loaded event, so a test only has to report failures.
    void Load(AdKind kind, const std::string& unitID) override {
        Ready.insert(kind);
        LoadedUnits.push_back(unitID);
    }
    bool IsReady(AdKind kind) const override { return Ready.contains(kind); }
    // An ad that was shown is used up and has to be loaded again before it is ready.
    void Show(AdKind kind) override {
        Ready.erase(kind);
        Shown.push_back(kind);
    }
    void SetBannerShown(bool isShown) override { IsBannerShown = isShown; }
    bool IsInConsentGeography() const override { return false; }
    void ShowConsentDialog(std::function<void(std::optional<bool>)>) override {}
};

class AdsManagerTest : public ServicesTest {
protected:
    AdsManagerTest() {
        NextSettings.Set(SettingKeys::kBannerUnit, "banner");
        NextSettings.Set(SettingKeys::kInterstitialUnit, "interstitial");
        NextSettings.Set(SettingKeys::kRewardedUnit, "rewarded");
        NextSettings.Set(SettingKeys::kMediationName, "mediator");
        Boot();
        // Has to be in place before the manager is first asked for, since the manager passes its
        // listener to this SDK.
        Providers::Instance() = {.TheAnalytics = Events, .TheAttribution = Events, .TheAds = Sdk};
    }

    // The first use of the manager sets the listener, which the next line needs. The start is then
    // reported, taken up in a frame, and followed by the check that loads the ads.
    AdsManager& StartAds(bool isSuccess = true) {
        AdsManager& ads = AdsManager::Instance();
        Sdk->Listener->OnInitialized(isSuccess);
        Frames(1);
        ads.CheckAds();
        return ads;
    }

    bool ShowVideo() {
        return ShowRewardedVideo([this](bool isWatched) { Results.push_back(isWatched); });
    }
    void Pay(AdKind kind) { Sdk->Listener->OnRevenuePaid(kind, {"network", "unit", "FORMAT", 0.25, "place", "exact"}); }
    // Two frames, because the verdict on a video waits one frame beyond its closing for a late
    // impression.
    void Hide(AdKind kind) {
        Sdk->Listener->OnHidden(kind);
        Frames(2);
    }

    std::shared_ptr<RecordedEvents> Events = std::make_shared<RecordedEvents>();
    std::shared_ptr<ScriptedAds> Sdk = std::make_shared<ScriptedAds>();
    std::vector<bool> Results;
};

TEST_F(AdsManagerTest, LoadsEachUnitAndReloadsItAfterAFailure) {
    // The second check must not load anything again, so each unit is listed once.
    StartAds().CheckAds();
    EXPECT_THAT(Sdk->LoadedUnits, ElementsAre("rewarded", "banner", "interstitial"));
    EXPECT_TRUE(Sdk->IsBannerShown);
    EXPECT_EQ(Sdk->HasConsent, true);

    Sdk->LoadedUnits.clear();
    // The units are loaded again in the order in which their failures were reported.
    for (const AdKind kind : {Banner, Interstitial, Rewarded}) Sdk->Listener->OnLoadFailed(kind);
    Frames(1);
    EXPECT_THAT(Sdk->LoadedUnits, ElementsAre("banner", "interstitial", "rewarded"));
}

TEST_F(AdsManagerTest, RespectsARefusedConsentAndASubscription) {
    Preferences::Instance().SetInt("UserMP_GDPR_Agree", 0);
    User().SetLogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp, 0);
    StartAds();
    EXPECT_EQ(Sdk->HasConsent, false);
    EXPECT_FALSE(Sdk->IsBannerShown);

    // A new answer reaches the SDK without a frame in between.
    Consent::RecordAnswer(true);
    EXPECT_EQ(Sdk->HasConsent, true);
}

TEST_F(AdsManagerTest, ShowsNothingWhenTheSdkFailsToStart) {
    StartAds(false).ShowInterstitialAds();
    EXPECT_FALSE(ShowVideo());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(Sdk->LoadedUnits, IsEmpty());
    EXPECT_THAT(Sdk->Shown, IsEmpty());
}

TEST_F(AdsManagerTest, OnlyAVideosOwnImpressionRewardsIt) {
    StartAds();
    Pay(Banner);
    ASSERT_TRUE(ShowVideo());
    // Revenue from other kinds of ad comes in while the video is open and must not count for it.
    Pay(Banner);
    Pay(Interstitial);
    Hide(Rewarded);

    // That video's impression turns up late, and the next is skipped too.
    Pay(Rewarded);
    Frames(1);
    // The late impression belongs to the first video, so this second one, which has none of its
    // own, must end as not watched.
    ASSERT_TRUE(ShowVideo());
    Hide(Rewarded);
    EXPECT_THAT(Host.CountEvents, IsEmpty());

    ASSERT_TRUE(ShowVideo());
    // The impression comes a frame after the closing and is still in time. The repeated closing
    // below must not add a fourth result.
    Sdk->Listener->OnHidden(Rewarded);
    Frames(1);
    Pay(Rewarded);
    Frames(1);
    Hide(Rewarded);
    EXPECT_THAT(Results, ElementsAre(false, false, true));
    EXPECT_THAT(Host.CountEvents, ElementsAre("af_ads_view"));
}

TEST_F(AdsManagerTest, AVideoThatFailsToDisplayReportsFalseAndMayBeTriedAgainFromItsCallback) {
    AdsManager& ads = StartAds();
    // The flag is already down when the callback runs, which is what lets the callback start the
    // next video.
    ShowRewardedVideo([&](bool isWatched) {
        EXPECT_FALSE(ads.IsShowingRewardBasedVideo);
        Results.push_back(isWatched);
        ShowVideo();
    });
    EXPECT_TRUE(ads.IsShowingRewardBasedVideo);
    Sdk->Listener->OnDisplayFailed(Rewarded);
    Frames(1);
    Pay(Rewarded);
    Hide(Rewarded);
    EXPECT_THAT(Results, ElementsAre(false, true));
}

TEST_F(AdsManagerTest, AStageStartsOnceAfterItsInterstitialHasClosedOrFailed) {
    AdsManager& ads = StartAds();
    int starts = 0;
    const auto playAnother = [&] {
        ++User().GamePlayCount;
        User().CheckAdsPlay([&] { ++starts; }, false);
    };

    playAnother();
    EXPECT_TRUE(ads.IsShowingInterstitial);
    EXPECT_EQ(starts, 0);
    Hide(Interstitial);
    EXPECT_THAT(Host.CountEvents, ElementsAre("inter", "af_ads_view"));
    // A closing reported twice must not start the stage a second time.
    Hide(Interstitial);
    EXPECT_EQ(starts, 1);

    playAnother();
    // An interstitial that cannot be displayed counts as closed, so the player is not left waiting
    // for the stage.
    Sdk->Listener->OnDisplayFailed(Interstitial);
    Frames(2);
    EXPECT_EQ(starts, 2);
    EXPECT_THAT(Sdk->Shown, ElementsAre(Interstitial, Interstitial));
    EXPECT_FALSE(ads.IsShowingInterstitial);
    // Showing it used up the loaded ad, so it has been loaded again since.
    EXPECT_TRUE(ads.IsInterstitialLoaded());
}

TEST_F(AdsManagerTest, WithAdsRemovedAnInterstitialClosesAtOnce) {
    AdsManager::IsRemoveADFunc() = [] { return true; };
    AdsManager& ads = StartAds();
    int closes = 0;
    ads.OnInterstitialAdClose = [&] { ++closes; };
    ads.ShowInterstitialAds();
    EXPECT_EQ(closes, 1);
    // Closing calls the handler but leaves it set, so it will serve the next interstitial too.
    EXPECT_TRUE(ads.OnInterstitialAdClose);
    EXPECT_THAT(Sdk->Shown, IsEmpty());
}

TEST_F(AdsManagerTest, RecordsRevenueWithoutWaitingForAFrame) {
    StartAds();
    // No frame runs between the payment and the checks, so the recording has to happen inside the
    // listener's call.
    Pay(Banner);
    const AnalyticsParameters expected{{"ad_platform", "mediator"}, {"ad_source", "network"}, {"ad_unit_name", "unit"},
                                       {"ad_format", "FORMAT"},     {"value", 0.25},          {"currency", "USD"}};
    EXPECT_THAT(Events->Analytics, ElementsAre(testing::Pair("ad_impression", expected)));
    const StringTable details{
        {"ad_unit", "unit"}, {"ad_type", "FORMAT"}, {"placement", "place"}, {"revenue_precision", "exact"}};
    EXPECT_THAT(Events->Revenue, ElementsAre(testing::FieldsAre("network", "mediator", "USD", 0.25, details)));
}

TEST_F(AdsManagerTest, TakesCallbacksFromAThreadThatRunsBesideTheFramesAndOutlivesThem) {
    constexpr int kVideoCount = 50;
    StartAds();
    // Shared with the SDK's thread and declared before it, so it is still there when that thread
    // is joined.
    std::atomic<int> requested = 0;
    std::jthread sdkThread([&](const std::stop_token& stop) {
        // Pays for banners without pause and serves a video whenever one more has been requested
        // than served. Videos 0, 2, 4 and so on get their impression, the odd ones do not.
        for (int served = 0; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(50))) {
            Pay(Banner);
            if (served == requested) continue;
            Sdk->Listener->OnDisplayed(Rewarded);
            if (served++ % 2 == 0) Pay(Rewarded);
            Sdk->Listener->OnHidden(Rewarded);
        }
    });

    for (int video = 0; video < kVideoCount; ++video) {
        ASSERT_TRUE(ShowVideo());
        // Raised only after the video was accepted, so the thread cannot report on one that has
        // not been shown yet.
        ++requested;
        while (std::ssize(Results) == video) Frames(1);
        EXPECT_EQ(Results.back(), video % 2 == 0);
    }
    // Stops the services while the thread is still sending events. It is joined only at the end of
    // the scope, so the listener has to bear calls after the stop.
    Stop();
}

TEST_F(AdsManagerTest, TheBannerIsFiftyPointsHighUpToTheLayoutDensity) {
    DeviceInfo& device = Outside.TheDevice.Facts;
    EXPECT_EQ(AdsManager::CalculateBannerHeight(), 89);
    // At 160 dots per inch a point is one pixel, which gives 50.
    device.Dpi = 160;
    EXPECT_EQ(AdsManager::CalculateBannerHeight(), 50);
    // In proportion this would be 50 * 570 / 160 = 178, but the height goes no further than 89.
    device.Dpi = 570;
    EXPECT_EQ(AdsManager::CalculateBannerHeight(), 89);
}

}  // namespace
}  // namespace orvalin::services
