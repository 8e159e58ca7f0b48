/*
 * Switches between the menu and a game and plays queued rewards. Requests arrive through
 * SendMessage, and the handler picks one of two entry methods, which handle the ads, set TheState,
 * swap the screen frames and show the menu or the HUD. Separately, a routine started in Created
 * takes rewards from the queue frame by frame. Entering either state needs the main scene to be
 * loaded.
 */
#include "shell/SceneStateManager.hpp"

#include "board/game/GameManager.hpp"
#include "data/constant/Layout.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/io/Environment.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/components/SpawnEffect.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/banners/BannerManager.hpp"
#include "services/purchases/PurchaseRecords.hpp"
#include "shell/DevelopmentKeys.hpp"
#include "shell/RewardsDue.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::shell {
namespace {

// Shows one popup at most: the VIP one has to wait while the daily reward is still due.
void GreetPlayer() {
    if (IsDailyRewardDue()) {
        Screens::Instance().Show(Screens::Popup::DailyReward);
    } else if (IsVipOfTheDayDue()) {
        Screens::Instance().Show(Screens::Popup::SubscriptionVIP);
    }
}

/// Draws the commonest effects once, out of sight, so that their first use in a game costs no more than later ones.
void WarmUpEffects(SceneInstanceManager& scene) {
    const Handle<SceneObject> camera = scene.CacheCam->Object();
    camera->SetActive(true);
    framework::SpawnEffect(*scene.BlockDestroyPool, SceneInstanceManager::kWarmUpPoint);
    board::GameManager::Instance().DoScoreDirector(0, SceneInstanceManager::kWarmUpPoint);
    // The camera stays on until the next frame, so that it gets a frame in which to draw the
    // effects.
    CallNextFrame([camera] { camera->SetActive(false); });
}

}  // namespace

SceneStateManager& SceneStateManager::Instance() {
    return SceneSingleton<SceneStateManager>("SceneStateManager");
}

bool SceneStateManager::IsInstanceNull() {
    return !Registered<SceneStateManager>();
}

void SceneStateManager::Created() {
    StartRoutine(etorCheckUserRewardInfoQueue());
}

void SceneStateManager::Update(float /*delta*/) {
    if (Environment::Instance().IsDevelopment && TheState != SceneState::Title) RunDevelopmentKeys();
}

void SceneStateManager::SendMessage(const framework::IMessage& message) {
    framework::DispatchMessage(*this, message, &SceneStateManager::OnMsg_SceneChangeStateMessage);
}

void SceneStateManager::OnMsg_SceneChangeStateMessage(const SceneChangeStateMessage& message) {
    // A message for the title matches neither line and changes nothing.
    if (message.TheSceneState == SceneState::Main) actEnterMainState(message.StringValue);
    if (message.TheSceneState == SceneState::Game) actEnterGameState(message.TheGameModeType, message.IntValue);
}

void SceneStateManager::actEnterMainState(std::string_view openMethod) {
    services::AdsManager& ads = services::AdsManager::Instance();
    services::BannerManager& banners = services::BannerManager::Instance();

    // The first entry of a run greets the player in place of an interstitial. Later entries show
    // one unless the message carries kNoInterstitialAds.
    if (_isFirstMainState) {
        GreetPlayer();
    } else if (openMethod != SceneChangeStateMessage::kNoInterstitialAds) {
        ads.ShowInterstitialAds();
    }
    banners.RequestBannerInternal();
    ads.CheckAds();
    // Checked on every entry and regardless of the greeting, so a payment that is still
    // undelivered is offered again each time the menu opens.
    if (!services::UndeliveredPayments().empty()) {
        Screens::Instance().Show(Screens::Popup::RestorePurchase);
    }
    banners.GetNextBanner();

    _isFirstMainState = false;
    // The popups and ads above are started while TheState still holds the state being left.
    TheState = SceneState::Main;
    SceneInstanceManager& scene = SceneInstanceManager::Instance();
    scene.MainScreenRectFrame->SetActive(true);
    scene.GameScreenRectFrame->SetActive(false);
    Screens::Instance().ShowMenu();
}

void SceneStateManager::actEnterGameState(data::GameModeType gameModeType, int stageIndex) {
    SceneInstanceManager& scene = SceneInstanceManager::Instance();
    TheState = SceneState::Game;
    services::AdsManager::Instance().CheckAds();

    // The exchange returns the old value and sets the flag in one step, so the layout and the
    // warm-up run only on the first game of a run.
    if (!std::exchange(_isCachingGameScene, true)) {
        Screens::Instance().SetUpLayout();
        WarmUpEffects(scene);
    }
    scene.MainScreenRectFrame->SetActive(false);
    scene.GameScreenRectFrame->SetActive(true);
    Screens::Instance().ShowHud();
    CallNextFrame([marker = scene.FirstBallIndicTrans] { marker->SetActive(true); });

    data::UserData& user = data::UserData::Instance();
    if (gameModeType == data::GameModeType::Infinity) {
        // The start is handed over as an action, so the game begins when CheckAdsPlay calls it.
        // The stage index below is captured by value for the same reason. The last argument is
        // true for stage 0 alone.
        user.CheckAdsPlay([] { board::GameManager::Instance().StartGameModeInfinity(); }, false);
    } else {
        user.CheckAdsPlay([stageIndex] { board::GameManager::Instance().StartStage(stageIndex, {}); }, stageIndex == 0);
    }
}

void SceneStateManager::ChangeStateLazy(SceneState newState) {
    // Puts the change off to the next frame, so that the caller's own work finishes in the old
    // state.
    CallNextFrame([this, newState] { ChangeState(newState); });
}

void SceneStateManager::UpdateCameraBGColor() {
    const int skin = data::UserData::Instance().Personal().SelectedSkinIndex();
    const char* background = skin == 0 ? Constant::SkinDay_GameBG : skin == 1 ? Constant::SkinNight_GameBG : "";
    // A text that does not parse as a colour leaves the background white.
    SceneInstanceManager::Instance().TheCamera->Background = Color::Parse(background).value_or(kWhite);
}

void SceneStateManager::PlayNextUserReward() {
    if (UserRewardInfoQueue.empty()) return;
    // Taken off the queue before it is played, so a reward whose display fails is not tried again
    // in every frame.
    const UserRewardInfo info = std::move(UserRewardInfoQueue.front());
    UserRewardInfoQueue.pop();
    Log::Guard([&] { Screens::Instance().DirectorUserRewardInfo(info); });
}

// Starts at most one reward a frame: three that are queued together begin in three successive
// frames.
Routine SceneStateManager::etorCheckUserRewardInfoQueue() {
    while (true) {
        PlayNextUserReward();
        co_await NextFrame();
    }
}

}  // namespace orvalin::shell
