/*
 * Switches the HUD between its two states, aiming and balls in flight. OnAllBallReady prepares the
 * aiming controls and OnShootingBall the ones for the flight, each swapping the lower groups
 * through one shared routine that hides one before it shows the other. The rest are small effects
 * around the flight: the speed-up sign, the side on which the ball count stands, and the pulse of
 * the first-ball marker as balls return.
 */
#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/WhileInState.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "services/ads/AdsManager.hpp"

namespace orvalin::screens {

void UIGameMainPanel::OnAllBallReady(int turnCount) {
    // The first call of a game finds the flag set and clears it. No volley came before it, so
    // there is no flight group to swap out.
    if (!std::exchange(_openFirstAllBallReady, false)) {
        DoShowHideLowerUI(UIGatherGroupAnim, UIShootingGroupAnim, false);
        StageTextByModeAnims[ModeIndex()]->SetTrigger("Hide");
    }
    TheUIGameMainItemUseItemAssets[kIronBarItem].UseBtn->Interactable = true;
    UpdateStrikingItems();
    BallChangeBtn->Interactable = true;
    // Turns count from 0, so the first one reads 1.
    if (CurrentWorld().IsEndless()) InfinityModeTurnText->SetText(framework::NumberText(turnCount + 1));
    EnableLowerControls(false);
    // A negative turn count leaves the choice of buttons as it is.
    if (turnCount >= 0) ChooseAimingButtons(turnCount);
    board::GameManager::ShowBallCount(CurrentGame().BallCount);
}

void UIGameMainPanel::ChooseAimingButtons(int turnCount) {
    // The offer stands on the first turn alone, while it is unused and a video is ready to play.
    const bool hasFirstChance = turnCount == 0 && !data::UserData::Instance().LastPlayRecordInfo.UseFirstChance &&
                                services::AdsManager::Instance().IsRewardVideoLoaded();
    // The stages that explain the items and the skill keep them in view.
    const bool explainsSkill = IsPlayingStage(Constant::GameSkillHelpShowStageIndex);
    const bool explainsItems = IsPlayingStage(Constant::GameItemHelpShowStageIndex);
    const bool isOffered = hasFirstChance && !explainsSkill && !explainsItems;

    // With a chance at hand, an ordinary stage shows its button in place of the skill and the
    // items. The skill stage shows skill and items, and the item stage shows the items but hides
    // the skill.
    ImpactBallBtn->Object().SetActive(!hasFirstChance || explainsSkill);
    FirstChanceBtn->Object().SetActive(isOffered);
    ShowItemButtons(!isOffered);
}

void UIGameMainPanel::OnShootingBall() {
    ShowImpactAura(false);
    // ChooseAimingButtons may have hidden it for the first-chance offer.
    ImpactBallBtn->Object().SetActive(true);
    DoShowHideLowerUI(UIShootingGroupAnim, UIGatherGroupAnim, true);
    // Gold may have changed since the last volley, so the price is checked again.
    UpdateUndoTurnBtnState();
    BallChangeBtn->Interactable = false;
    EnableLowerControls(true);
    UndoTurnBtn->SetEnabled(true);

    // What follows belongs to the first shot of a stage: closing the hint, and showing mana that
    // the player already holds.
    if (CurrentWorld().IsEndless() || CurrentWorld().TurnCount != 0) return;
    if (IsPlayingStage(Constant::GameIntroHelpShowStageIndex) && IsShown(Scene().Stage1HelpTextAnim)) {
        StartRoutine(etorCloseStageHint());
    }
    if (CurrentGame().ManaTotalCount > 0) OnChargeMana();
}

void UIGameMainPanel::EnableLowerControls(bool isInFlight) {
    // Exactly one group takes input after this call. OnClickGatherBtn may later switch off the
    // other as well.
    UIGatherCanvasGroup->Interactable = isInFlight;
    UIShootingCanvasGroup->Interactable = !isInFlight;
}

void UIGameMainPanel::DoShowHideLowerUI(Handle<Animator> hideAnim, Handle<Animator> showAnim, bool needScoreAnim) {
    // An empty handle tells the routine to leave the caption alone.
    const Handle<Animator> caption = needScoreAnim ? StageTextByModeAnims[ModeIndex()] : Handle<Animator>();
    RestartRoutine(_crtShowHideLowerUI, etorShowHideLowerUI(hideAnim, showAnim, caption));
}

Routine UIGameMainPanel::etorShowHideLowerUI(Handle<Animator> hideAnim, Handle<Animator> showAnim,
                                             Handle<Animator> caption) {
    hideAnim->SetTrigger("Hide");
    if (caption) caption->SetTrigger("Hide");
    // The second group waits until the first has left its Hide state, so the two do not overlap.
    co_await WhileInState(hideAnim, "Base Layer.Hide");
    showAnim->SetTrigger("Show");
    if (caption) caption->SetTrigger("Show");
}

void UIGameMainPanel::DoGameSpeedAutoUp(bool needStop) {
    _crtGameSpeedAutoUp.Stop();
    // A stopped routine does not reach its own last line, so the sign is hidden here too.
    BallSpeedUpAnim->Object().SetActive(false);
    if (!needStop) _crtGameSpeedAutoUp = StartRoutine(etorGameSpeedAutoUp());
}

Routine UIGameMainPanel::etorGameSpeedAutoUp() {
    BallSpeedUpAnim->Object().SetActive(true);
    BallSpeedUpAnim->SetTrigger("Open");
    co_await WhileInState(BallSpeedUpAnim, "Base Layer.play_speedup");
    BallSpeedUpAnim->Object().SetActive(false);
}

void UIGameMainPanel::OnReturnBallFirstTouch() {
    const float fromFirstColumn = CurrentGame().BallReturnPoint.x - Scene().BricksStartPoint.x;
    // A ball at or beyond the offset has its count on the left, a nearer one on the right, which
    // leaves the text room beside the first column.
    PutBallCountOnSide(fromFirstColumn >= Constant::GameBallCountUIBoardOffsetX);
}

void UIGameMainPanel::PutBallCountOnSide(bool isLeftOfBall) {
    // Pivot 1 pins the right edge of the text, so it extends to the left; pivot 0 makes it extend
    // to the right.
    Scene().FirstBallOriginTMText->Object().SetPivot({isLeftOfBall ? 1 : 0, 0.5f});
}

void UIGameMainPanel::OnReturnBallCommon() {
    RestartRoutine(_crtReturnBallDirector, etorReturnBallDirector());
}

Routine UIGameMainPanel::etorReturnBallDirector() {
    constexpr float kPeriod = 0.2f;
    constexpr float kSwell = 0.7f;
    const Handle<SpriteRenderer> marker = Scene().FirstBallOriginRenderer;
    marker->Sort->Layer = SortingLayer::UI;
    for (float elapsed = 0; elapsed < kPeriod; elapsed += Time::Delta()) {
        // Swells and shrinks once: size 1 at the start, 1.35 at 0.05 seconds, 1.7 at 0.1, and 1.35
        // again at 0.15.
        marker->Object().SetLocalScale(1 + kSwell * PingPong(2 * elapsed / kPeriod, 1));
        co_await NextFrame();
    }
    // The last frame of the loop rarely falls on size 1, and the marker is still on the raised
    // layer.
    RestFirstBallMarker();
}

void UIGameMainPanel::RestFirstBallMarker() {
    Scene().FirstBallOriginRenderer->Object().SetLocalScale(1);
    Scene().FirstBallOriginRenderer->Sort->Layer = SortingLayer::GameUI;
}

}  // namespace orvalin::screens
