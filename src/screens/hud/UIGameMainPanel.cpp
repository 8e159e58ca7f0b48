/*
 * Wires up the HUD's buttons once in OnCreate, and in Open brings the whole panel back to its
 * starting pose for a new game. Open may find the panel still showing, so it first stops running
 * routines, then resets animators and effects, and only then lays out the stage or endless mode.
 * Close undoes what could outlast the panel, such as the stage hint, and also runs when the object
 * is switched off.
 */
#include "screens/hud/UIGameMainPanel.hpp"

#include "board/InputBlock.hpp"
#include "data/constant/Economy.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/UIGameIntroHelpPanel.hpp"
#include "screens/ingame/UIGameItemHelpPanel.hpp"
#include "screens/kit/Sortings.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {

void UIGameMainPanel::OnCreate() {
    for (int index = 0; index < kGameItemCount; ++index) {
        TheUIGameMainItemUseItemAssets[index].UseBtn->OnClick.Set([this, index] { OnClickItemUseBtn(index); });
    }
    FirstChanceBtn->OnClick.Set([this] { OnClickFirstChanceBtn(); });
    UndoTurnBtn->OnClick.Set([this] { OnClickUndoTurnBtn(); });
    ImpactBallBtn->OnClick.Set([this] { OnClickImpactBallBtn(); });
    GatherBtn->OnClick.Set([this] { OnClickGatherBtn(); });
    PauseBtn->OnClick.Set([this] { OnClickPauseBtn(); });
    GoldBtn->OnClick.Set([this] { OnClickGoldBtn(); });
    TwinGoldBtn->OnClick.Set([this] { OnClickGoldBtn(); });
    BallChangeBtn->OnClick.Set([this] { OnClickBallChangeBtn(); });
    UndoTurnBtnPriceText->SetText(framework::NumberText(Constant::UndoTurnGoldQuantity));
    UIPanel::OnCreate();
}

void UIGameMainPanel::Open() {
    UIPanel::Open();
    // A retry or the next stage finds the HUD still showing, with the last game's directors running.
    StopAllRoutines();
    BallSpeedUpAnim->Object().SetActive(false);
    // The forced triggers set the poses at once; a slide could have been cut off halfway when the
    // routines were stopped.
    UIShootingGroupAnim->SetTrigger("ShowForce");
    UIGatherGroupAnim->SetTrigger("HideForce");
    UIShootingItemGroupAnim->SetTrigger("ShowForce");
    for (const Handle<Animator>& caption : StageTextByModeAnims) caption->SetTrigger("Hide");
    HideStarBursts();
    ShowImpactAura(false);
    RestFirstBallMarker();
    _openFirstAllBallReady = true;
    shell::SceneStateManager::Instance().UpdateCameraBGColor();
    Scene().WarningRootTrans->SetActive(false);
    Scene().Stage1HelpTextAnim->Object().SetActive(false);

    const bool isEndless = CurrentWorld().IsEndless();
    const bool hasMana = CurrentGame().ManaTotalCount > 0;
    // In the remaining case, a stage with mana, the fill keeps its value until OnChargeMana deals
    // with it.
    if (isEndless || !hasMana) ManaChargingFillImg->FillAmount = 0;
    if (hasMana) OnChargeMana();
    ImpactBallBtn->Object().SetActive(false);
    // Balls won before the first turn is ready would be taken back unfired, so the offer waits for it.
    FirstChanceBtn->Object().SetActive(false);

    ShowModeElements(isEndless);
    if (isEndless) {
        OpenEndless();
    } else {
        OpenStage();
    }

    for (int index = 0; index < kGameItemCount; ++index) UpdateGameItemInfo(index);
    UpdateScore();
    PutBallCountOnSide(false);
    EnableLowerControls(false);
    MainMenu::Instance().OnForceCurrencyGold();
}

void UIGameMainPanel::OpenEndless() {
    InfinityModeBestScoreText->SetText(framework::NumberText(data::UserData::Instance().BestScore()));
    InfinityModeTurnText->SetText("1");
}

// The item buttons start hidden here, and the chain below starts the help of one stage at most.
void UIGameMainPanel::OpenStage() {
    ShowItemButtons(false);
    if (IsPlayingStage(Constant::GameItemHelpShowStageIndex)) {
        // Waiting a frame lets Open finish its layout before the popup comes up over it.
        CallNextFrame([help = TheUIGameItemHelpPanel] { ShowPopup(help); });
    } else if (IsPlayingStage(Constant::GameSkillHelpShowStageIndex)) {
        CallNextFrame([help = TheUIGameSkillHelpPanel] { ShowPopup(help); });
    } else if (IsPlayingStage(Constant::GameIntroHelpShowStageIndex)) {
        // The two run side by side: the hint appears after 0.334 s and the help after 1 s. Both
        // belong to this panel, so opening it again stops them.
        StartRoutine(etorIntroHelp());
        StartRoutine(etorShowStageHint());
    }
    UpdateText();
    ResetScoreStarRank();
}

void UIGameMainPanel::ShowModeElements(bool isEndless) {
    for (const Handle<SceneObject>& element : NormalModeRTTrans) element->SetActive(!isEndless);
    for (const Handle<SceneObject>& element : InfinityModeRTTrans) element->SetActive(isEndless);
}

void UIGameMainPanel::UpdateText() {
    // The index counts from 0, so index 0 reads "1".
    StageText->SetText(framework::NumberText(CurrentGame().StageIndex + 1));
}

Routine UIGameMainPanel::etorIntroHelp() {
    constexpr float kDelay = 1;
    {
        // The inner scope ends the input block before the help opens; otherwise the popup would
        // come up with input still blocked.
        const board::InputBlock block;
        co_await Seconds(kDelay);
    }
    ShowPopup(TheUIGameIntroHelpPanel);
}

Routine UIGameMainPanel::etorShowStageHint() {
    constexpr float kDelay = 0.334f;
    co_await Seconds(kDelay);
    Scene().Stage1HelpTextAnim->Object().SetActive(true);
    Scene().Stage1HelpTextAnim->SetTrigger("Open");
    Scene().Stage1HelpTextMesh->Align = TextAlign::Center;
    Scene().Stage1HelpTextMesh->Vertical = VerticalAlign::Middle;
}

Routine UIGameMainPanel::etorCloseStageHint() {
    constexpr float kSettleTime = 0.1f;
    const Handle<Animator> hint = Scene().Stage1HelpTextAnim;
    hint->SetTrigger("Close");
    // The animator needs a moment to enter its closing state. Without this wait the loop below
    // could end at once and the hint would vanish without its animation.
    co_await Seconds(kSettleTime);
    while (hint->IsIn("Base Layer.Close")) co_await NextFrame();
    hint->Object().SetActive(false);
}

bool UIGameMainPanel::Close() {
    UIPanel::Close();
    HideStarBursts();
    RestFirstBallMarker();
    if (IsShown(TheUIGameIntroHelpPanel)) TheUIGameIntroHelpPanel->Close();
    Scene().Stage1HelpTextAnim->Object().SetActive(false);
    // Switching the object off can raise Disabled, which calls Close again, so the steps here must
    // bear being repeated.
    Object().SetActive(false);
    return true;
}

void UIGameMainPanel::Disabled() {
    // The registry is the first to go when the scene ends.
    if (shell::SceneInstanceManager::IsInstanceValid()) Close();
}

void UIGameMainPanel::OverayGoldBtn(bool isOverlay, bool needButton) {
    // This affects only the counter that popups lift; its twin in the header keeps its own sorting
    // and button.
    GoldBtnCanvas->Sort = isOverlay ? kit::kLiftedGoldSorting : kit::kHudGoldSorting;
    GoldBtn->Object().SetActive(needButton);
}

}  // namespace orvalin::screens
