/*
 * Runs the app's start as one routine behind the title picture. Most steps bring up a service
 * under a guard and then give a frame back, so a failure in one does not end the sequence. The
 * player's settings and the hooks for ads and purchases come first, and the reminders and the
 * banner wait until the tables are loaded. Once the jingle has had its time, the main scene is
 * loaded beside the title, takes over while still covered, and is revealed by the fade.
 */
#include "shell/TitleSceneEntry.hpp"

#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/io/Audio.hpp"
#include "engine/io/Settings.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "framework/sound/SoundManager.hpp"
#include "services/Providers.hpp"
#include "services/SettingKeys.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/analytics/Attribution.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/banners/BannerManager.hpp"
#include "services/banners/BrivaneManager.hpp"
#include "services/cloud/GpgsManager.hpp"
#include "services/purchases/IAPListenerManager.hpp"
#include "services/reminders/LocalPushManager.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/FirstRun.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/SceneStateManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::shell {
namespace {

/// The title shows for at least this long from the start of its jingle.
constexpr double kJingleSeconds = 2;
constexpr float kLoadPollSeconds = 0.334f;
constexpr float kFadeSeconds = 0.334f;
/// Frames left to the cross-promotion request before the store starts.
constexpr int kQuietFrames = 3;

void ApplyPlayerSettings() {
    data::UserData& user = data::UserData::Instance();
    user.SetIsBGM(user.IsBGM());
    user.SetIsSFX(user.IsSFX());
    // The lambda asks the save on each call, so a change made after the start counts without
    // setting the hook again.
    services::AdsManager::IsRemoveADFunc() = [] { return data::UserData::Instance().IsRemoveAD(); };
    services::IAPListenerManager::OnSubscriptionUpdated() = [](const data::SubscriptionReport& report) {
        data::UserData::Instance().OnSubscriptionUpdated(report);
    };
    services::Providers::Instance().TheGameAnalytics->Start(user.GetAppFullVersion());
}

void StartAttribution() {
    services::Providers::Instance().TheAttribution->Start(
        {.DeveloperKey = Settings::Instance().Text(services::SettingKeys::kAttributionKey), .CollectsDeviceID = true});
}

void PlayJingleAndSignIn() {
    Audio::Instance().ResumeEffects();
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_TitleCI);
    services::GpgsManager::Init();
}

// Clears before it sets, so with the alarm off the step ends with nothing scheduled by it.
void RenewReminders() {
    services::LocalPushManager& reminders = services::LocalPushManager::Instance();
    reminders.ClearShowing();
    reminders.ClearAll();
    if (data::UserData::Instance().IsAlarm()) reminders.SetPush();
}

void StartAnalyticsAndPickBanner() {
    ApplicationManager::Instance().CheckAnalyticsDependencies();
    services::BannerManager::Instance().GetNextBanner();
}

// A returning player gets the menu. A first-time player skips it and goes straight into the first
// stage, except where the country code is "KR": there the terms popup opens and this function
// starts no stage.
void HandOver(bool isFirstTimeUser) {
    Scenes::Instance().SetActive(kMainScene);
    if (!isFirstTimeUser) {
        SceneInstanceManager::Instance().OnReadyMainScene();
        SceneStateManager::Instance().SendMessage(SceneChangeStateMessage(SceneState::Main));
        return;
    }

    services::BannerManager::Instance().RequestBannerInternal();
    if (ApplicationManager::GetCountryCode() == "KR") {
        Screens::Instance().Show(Screens::Popup::Terms);
    } else {
        FirstRun::Record();
        FirstRun::StartFirstStage();
    }
}

/// Runs a step and waits a frame. A service that fails to start must not keep the player on the title.
Routine Step(void (*step)()) {
    Log::Guard(step);
    co_await NextFrame();
}

}  // namespace

void TitleSceneEntry::onRequestTrackingHandler(int errorCode) {
    services::AdsManager::ATTCode() = errorCode;
    Log::Info("Tracking authorisation: {}", errorCode);
}

void TitleSceneEntry::Created() {
    ApplicationManager::Initialize();
}

Routine TitleSceneEntry::Start() {
    co_await NextFrame();
    co_await Step(ApplyPlayerSettings);
    co_await Step(StartAttribution);
    // Taken before the jingle's step, so the time spent on later steps counts as well: if they
    // take 1.5 s, the wait below adds 0.5 s, and if they take more than 2 s it adds nothing.
    const double jingleTime = Time::RealNow();
    co_await Step(PlayJingleAndSignIn);
    co_await Step([] { services::BrivaneManager::Instance(); });
    for (int i = 0; i < kQuietFrames; ++i) co_await NextFrame();
    co_await Step([] { services::IAPListenerManager::Instance(); });
    while (!data::DataManager::IsAsyncLoadCompleted()) co_await NextFrame();
    co_await Step(RenewReminders);
    co_await Step(StartAnalyticsAndPickBanner);
    Log::Guard([] { services::AdsManager::Instance(); });
    const bool isFirstTimeUser = FirstRun::IsPending();

    while (Time::RealNow() - jingleTime < kJingleSeconds) co_await NextFrame();
    Scenes::Instance().LoadAdditiveAsync(kMainScene);
    // The wait comes before the check, so at least one interval passes. A load that takes 0.4 s is
    // noticed after the second, at about 0.67 s.
    do {
        co_await Seconds(kLoadPollSeconds);
    } while (!Scenes::Instance().IsLoaded(kMainScene));
    co_await NextFrame();

    // `Step` takes a plain function pointer, which a lambda with a capture cannot become, so the
    // guard is called directly.
    Log::Guard([isFirstTimeUser] { HandOver(isFirstTimeUser); });
    co_await etorFadeOut();
    // Comes last because this component belongs to the scene that is unloaded.
    Scenes::Instance().Unload(kTitleScene);
}

Routine TitleSceneEntry::etorFadeOut() {
    // On real time: pausing a first stage this early must not leave the title over the pause popup.
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::UnscaledDelta()) {
        // Falls in a straight line from 1: after 0.167 s of the 0.334 s it is 0.5.
        TheCanvasGroup->Alpha = 1 - elapsed / kFadeSeconds;
        co_await NextFrame();
    }
    // The loop ends without drawing its last value, so the picture would otherwise stay faintly
    // visible.
    TheCanvasGroup->Alpha = 0;
}

}  // namespace orvalin::shell
