/*
 * Shows a lost stage and leads on to the menu, a plain retry or a boosted retry earned with a
 * video. Each route first closes the popup through the base class. The menu and the plain retry
 * then use the LeaveFor functions, whereas the boosted retry ends the game and starts the same
 * stage directly.
 */
#include "screens/results/UIGameResultFailurePanel.hpp"

#include "board/game/GameManager.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "framework/sound/SoundManager.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/RewardsDue.hpp"

namespace orvalin::screens {
namespace {

using board::GameManager;
using shell::ApplicationManager;

/// The two ladders take turns from one play to the next, for as long as both have something left.
void OfferGift() {
    const int playCount = data::UserData::Instance().GamePlayCount;
    // A negative count picks neither ladder.
    if (playCount < 0) return;
    const bool hasSequential = shell::HasSequentialRewardsLeft();
    // A play count of 7 gives the parade ladder its turn, 8 the sequential one. If the ladder
    // whose turn it is has nothing left, the other steps in; with both used up, nothing opens.
    const bool isParadesTurn = playCount % 2 == 1;
    if (shell::HasParadeRewardsLeft() && (isParadesTurn || !hasSequential)) {
        MainMenu::Instance().OnClickParadeRewardBtn();
    } else if (hasSequential) {
        MainMenu::Instance().OnClickSequentialRewardBtn();
    }
}

}  // namespace

void UIGameResultFailurePanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    MainBtn->OnClick.Set([this] { Close(); });
    RetryBtn->OnClick.Set([this] { OnClickRetryBtn(); });
    ADRetryBtn->OnClick.Set([this] {
        // The result comes back later, so the callback keeps a handle that it can test and not a
        // bare pointer.
        services::ShowRewardedVideo([self = Handle(*this)](bool isWatched) {
            if (self) self->OnRetryVideoResult(isWatched);
        });
    });
    UIPopupPanel::OnCreate();
}

void UIGameResultFailurePanel::Open() {
    UIPopupPanel::Open();
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UIGameFail);
    StageText->ForceKeyChangeWithFormat("RESULT_STAGE", GameManager::Instance().TheWorld.TheStageData.Text);
    OfferGift();
}

void UIGameResultFailurePanel::Update(float /*delta*/) {
    // Polled, as a video can become ready while the popup is open.
    ADRetryBtn->Interactable = services::AdsManager::Instance().IsRewardVideoLoaded();
}

bool UIGameResultFailurePanel::Close() {
    UIPopupPanel::Close();
    ApplicationManager::Instance().LogInGameFlowEvent("Failure", "Main");
    LeaveForMenu();
    return true;
}

void UIGameResultFailurePanel::OnClickRetryBtn() {
    // Not this class's own Close, which would log "Main" and go to the menu.
    UIPopupPanel::Close();
    ApplicationManager::Instance().LogInGameFlowEvent("Failure", "Retry");
    shell::LogCountEvent("Retry_button");
    const int stageIndex = GameManager::Instance().StageIndex;
    LeaveForStage(stageIndex, stageIndex == 0);
}

void UIGameResultFailurePanel::OnRetryVideoResult(bool isWatched) {
    // The result arrives a frame after the video has closed, and the player may have left in that frame.
    if (!isWatched || !IsLive()) return;
    UIPopupPanel::Close();
    EndGame();
    GameManager& game = GameManager::Instance();
    // Set between EndGame and StartStage, because a flag set any later would miss the start of the
    // stage.
    game.SetADRetryUsing(true);
    shell::LogCountEvent("Retry_ad");
    ApplicationManager::Instance().LogEventService("Etc", "retry_boost");
    game.StartStage(game.StageIndex);
}

}  // namespace orvalin::screens
