/*
 * Handles the two buttons of a volley in flight: gathering the balls early, and paying gold to
 * undo the turn. The undo runs as a routine that blocks input and calls UndoTurn twice, with true
 * before the clock animation and false after it. IsUndoProcessing is set in between, so whoever
 * stops the routine must clear the flag, as DoItemUndoTurn does.
 */
#include "board/InputBlock.hpp"
#include "data/constant/Economy.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "framework/sound/SoundManager.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/WhileInState.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {

void UIGameMainPanel::OnClickGatherBtn() {
    CurrentWorld().GatherBalls();
    // One press a volley: the next shot enables the group again.
    UIGatherCanvasGroup->Interactable = false;
}

void UIGameMainPanel::UpdateUndoTurnBtnState() {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f};
    constexpr float kFilterAlpha = 0.6f;
    // Gold equal to the price is enough.
    const bool isAffordable = data::UserData::Instance().Gold() >= Constant::UndoTurnGoldQuantity;
    UndoTurnBtn->Interactable = isAffordable;
    UndoTurnBtnPriceText->Tint = isAffordable ? kWhite : kGrey;
    UndoTurnIconAnim->SetTrigger(isAffordable ? "On" : "Off");
    UndoTurnBtnFilter->Tint = kBlack.WithAlpha(isAffordable ? 0 : kFilterAlpha);
}

void UIGameMainPanel::OnClickUndoTurnBtn() {
    data::UserData& user = data::UserData::Instance();
    // The order matters: gold is taken only once the volley is known to be under way, and a failed
    // payment ends the click with no undo.
    if (!CurrentWorld().IsVolleyUnderWay() || !user.TrySpendGold(Constant::UndoTurnGoldQuantity)) return;
    user.LastPlayRecordInfo.Item5UseCount = 1;
    shell::ApplicationManager::Instance().LogEventGoldSpend("ITM005");
    MainMenu::Instance().OnForceCurrencyGold();
    DoItemUndoTurn(false);
}

void UIGameMainPanel::DoItemUndoTurn(bool needStop) {
    _crtItemUndoTurn.Stop();
    // Left set, it would keep the turn from ever ending.
    CurrentGame().IsUndoProcessing = false;
    UndoTurnItemAnim->Object().SetActive(false);
    if (!needStop) _crtItemUndoTurn = StartRoutine(etorItemUndoTurn());
}

Routine UIGameMainPanel::etorItemUndoTurn() {
    constexpr float kClosingSoundDelay = 0.1f;
    const board::InputBlock block;
    CurrentGame().IsUndoProcessing = true;
    CurrentGame().UndoTurn(true);
    // Takes down the speed-up sign, which belongs to the volley being undone.
    DoGameSpeedAutoUp(true);
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UndoAnimClock);
    UndoTurnItemAnim->Object().SetActive(true);
    UndoTurnItemAnim->SetTrigger("Open");
    co_await WhileInState(UndoTurnItemAnim, "Base Layer.Play_Undo");

    CurrentGame().IsUndoProcessing = false;
    CurrentGame().UndoTurn(false);
    UndoTurnItemAnim->Object().SetActive(false);
    UIGatherCanvasGroup->Interactable = false;
    // Plays after the routine has ended and released the input, so it captures nothing from it.
    DelayedCall(kClosingSoundDelay, [] { framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UICancel); });
}

}  // namespace orvalin::screens
