/*
 * Records and shows the score of an endless game, then leaves for the menu or for another one.
 * Both ways out pass through Hide, which undoes the lifting of the gold counter in Open.
 */
#include "screens/results/UIGameInfinityResultPanel.hpp"

#include "board/game/GameManager.hpp"
#include "data/save/UserData.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/results/VideoGold.hpp"
#include "services/ads/AdsManager.hpp"

namespace orvalin::screens {

void UIGameInfinityResultPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    MainBtn->OnClick.Set([this] { Close(); });
    RetryBtn->OnClick.Set([this] {
        Hide();
        LeaveForEndlessGame();
    });
    BindVideoGold(*ADGoldBtn, *AdFreeGoldRewardText);
    UIPopupPanel::OnCreate();
}

void UIGameInfinityResultPanel::Open() {
    UIPopupPanel::Open();
    LiftGoldCounter();
    ADGoldBtn->Interactable = services::AdsManager::Instance().IsRewardVideoLoaded();

    data::UserData& user = data::UserData::Instance();
    const board::OVWorld& world = board::GameManager::Instance().TheWorld;
    // The bests are raised before the labels are set, so a new record shows the same number in
    // both.
    user.SetBestScore(std::max(user.BestScore(), world.Score));
    user.SetBestTurn(std::max(user.BestTurn(), world.TurnCount + 1));
    BestScoreText->SetText(framework::NumberText(user.BestScore()));
    CurrentScoreText->SetText(framework::NumberText(world.Score));
}

void UIGameInfinityResultPanel::Hide() {
    // The base class is named because this class's Close calls Hide, and the two would call each
    // other without end.
    UIPopupPanel::Close();
    RestoreGoldCounter();
}

bool UIGameInfinityResultPanel::Close() {
    Hide();
    LeaveForMenu();
    return true;
}

}  // namespace orvalin::screens
