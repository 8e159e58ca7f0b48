/*
 * Drives the rewarded video, interstitial, banner and privacy dialog on the local ad provider, and
 * checks callbacks, open sheets and events.jsonl. StartWith sets the flags before the boot, then
 * runs frames and CheckAds, so a test has its ads ready when it returns. From there RunFor and
 * Frames move time on, while Tap and PressBack answer the sheets.
 */
#include "framework/windows/KelvoHelper.hpp"
#include "platform/local/LocalProvidersTest.hpp"
#include "platform/local/ads/LocalAds.hpp"
#include "services/Providers.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/Consent.hpp"
#include "services/ads/RewardedVideo.hpp"

namespace orvalin::platform {
namespace {

using services::AdsManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalAdsTest : public LocalProvidersTest {
protected:
    AdsManager& StartWith(std::initializer_list<const char*> flags) {
        for (const char* flag : flags) NextSettings.Set(flag, "true");
        BootLocally();
        AdsManager& ads = AdsManager::Instance();
        Frames(2);
        ads.CheckAds();
        return ads;
    }

    bool ShowVideo() {
        // The return value tells whether a video was accepted; how it ended comes later through
        // the callback, in order, into Results.
        return services::ShowRewardedVideo([this](bool isWatched) { Results.push_back(isWatched); });
    }

    static bool IsBannerShowing() {
        // Find can give null, so a missing strip counts as not showing, just like an inactive one.
        const SceneObject* strip = Scenes::Instance().Persistent().Find("BannerStrip");
        return strip && strip->IsActive();
    }

    std::vector<bool> Results;
};

TEST_F(LocalAdsTest, AVideoPaysOnlyAfterThreeRealSecondsWhateverTheGameHasStopped) {
    StartWith({"ads.rewarded", "ads.banner"});
    // Both stops stay on for the whole test: neither may hold up the countdown or the tap on the
    // close button.
    Time::SetScale(0);
    framework::KelvoHelper::PreventUIRaycastEventsDelay(60);

    ASSERT_TRUE(ShowVideo());
    EXPECT_THAT(ShowingSheets(), ElementsAre("LocalAd"));
    // Back at 2.9 seconds is short of the three, so the video closes unpaid and adds the false
    // that is checked below.
    RunFor(2.9f);
    PressBack();
    EXPECT_THAT(DataFile("events.jsonl"), testing::Not(HasSubstr("REWARDED")));

    ASSERT_TRUE(ShowVideo());
    RunFor(3);
    EXPECT_THAT(Results, ElementsAre(false)) << "the result waits for the close";
    Tap("CloseBtn");
    EXPECT_THAT(Results, ElementsAre(false, true));
    EXPECT_THAT(ShowingSheets(), IsEmpty());
    EXPECT_THAT(DataFile("events.jsonl"), HasSubstr("REWARDED"));
}

TEST_F(LocalAdsTest, AnInterstitialHoldsTheStageUntilItIsClosed) {
    StartWith({"ads.interstitial"});
    bool hasStarted = false;
    User().GamePlayCount = 1;
    User().CheckAdsPlay([&] { hasStarted = true; }, false);
    // Ten seconds without a tap show that the callback waits for the close and not for some time
    // to run out.
    RunFor(10);
    EXPECT_FALSE(hasStarted);
    Tap("CloseBtn");
    EXPECT_TRUE(hasStarted);
}

TEST_F(LocalAdsTest, FailedDisplaysAndLoadsMendThemselves) {
    StartWith({"ads.rewarded"});
    // Parse takes names separated by commas; a single unknown one, as in "ad_load,nonsense",
    // leaves the whole result empty.
    Faults() = LocalFaults::Parse("ad_display,ad_load").value();
    ASSERT_TRUE(ShowVideo());
    Frames(10);
    // The video had been accepted, so its failed display is reported through the callback. The
    // next one is refused at the call, because loading fails too.
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_THAT(ShowingSheets(), IsEmpty());
    EXPECT_FALSE(ShowVideo());

    Faults() = {};
    // Nothing asks for a new load here: a little over a second after the faults end, a video is
    // ready again.
    RunFor(1.1f);
    EXPECT_TRUE(ShowVideo());
    EXPECT_FALSE(LocalFaults::Parse("ad_load,nonsense"));
}

TEST_F(LocalAdsTest, AKindThatIsSwitchedOffIsNeitherShownNorRetried) {
    AdsManager& ads = StartWith({});
    Frames(2);
    // Set after the boot, unlike the flags of StartWith, so it must not bring the kind to life.
    Settings::Instance().Set("ads.rewarded", "true");
    RunFor(1);
    EXPECT_FALSE(ads.IsRewardVideoLoaded());
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    EXPECT_FALSE(IsBannerShowing());
}

TEST_F(LocalAdsTest, TheBannerEarnsOnlyWhileItShows) {
    AdsManager& ads = StartWith({"ads.banner"});
    EXPECT_TRUE(IsBannerShowing());
    // Kept whole for the comparison at the end: one more event after the banner is hidden would
    // make the texts differ.
    const std::string events = DataFile("events.jsonl");
    EXPECT_THAT(events, HasSubstr("BANNER"));

    ads.ShowBannerView();
    ads.HideBannerView();
    Frames(10, 60);
    EXPECT_FALSE(IsBannerShowing());
    EXPECT_EQ(DataFile("events.jsonl"), events);
}

TEST_F(LocalAdsTest, TheAnswerToThePrivacyDialogReachesTheSdkInThisRunAndTheNext) {
    const auto hasConsent = [] {
        // Looked up afresh at every call, because StartWith installs the providers anew. The
        // reference cast throws if another kind of provider is installed.
        return dynamic_cast<LocalAds&>(*services::Providers::Instance().TheAds).Requested().HasUserConsent;
    };
    StartWith({"ads.gdpr"});
    EXPECT_TRUE(services::Consent::IsRequired());
    services::Consent::ShowPrivacyDialog();
    EXPECT_EQ(Host.InputBlocks, 1);
    PressBack();
    EXPECT_TRUE(hasConsent());

    services::Consent::ShowPrivacyDialog();
    Tap("DisagreeBtn");
    EXPECT_EQ(Host.InputBlocks, 0);
    EXPECT_FALSE(hasConsent());
    // The second boot stands for the next run. No dialog is answered in it, so the refusal must
    // come from what the first run kept.
    StartWith({});
    EXPECT_FALSE(hasConsent());
}

}  // namespace
}  // namespace orvalin::platform
