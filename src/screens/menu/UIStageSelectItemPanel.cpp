/*
 * Shows one stage as locked, current or cleared, and starts it on a tap. Open turns row and cell
 * into a stage index counted from zero, which UpdateItem compares with the number of cleared
 * stages.
 */
#include "screens/menu/UIStageSelectItemPanel.hpp"

#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/kit/Palette.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {

void UIStageSelectItemPanel::OnCreate() {
    SelectBtn->OnClick.Set([this] { OnClickSelectButton(); });
    UIPanel::OnCreate();
}

void UIStageSelectItemPanel::Open(int dataIndex, int cellIndex) {
    Open();
    // With five cells to a row, row 2 and cell 3 give 2 * 5 + 3 = 13, which the player sees as 14.
    stageDataIndex = dataIndex * Constant::StageSelectCellViewCount + cellIndex;
    UpdateItem();
}

void UIStageSelectItemPanel::UpdateItem() {
    const data::UserData& user = data::UserData::Instance();
    // With 7 stages cleared, indices 0 to 6 are cleared, 7 is current and 8 onwards are locked.
    const bool isLocked = stageDataIndex > user.ClearedStageCount();
    const bool isCurrent = stageDataIndex == user.ClearedStageCount();

    // The callback holds its own handle and tests it, since the animator may be gone by the next
    // frame.
    CallNextFrame([animator = BGAnimator, isCurrent] {
        if (animator) animator->SetTrigger(isCurrent ? "Select" : "EvenSelect");
    });
    StageText->Object().SetActive(!isLocked);
    BGImage->Object().SetActive(!isLocked);
    LockIconImage->Object().SetActive(isLocked);
    SelectBtn->Interactable = !isLocked;
    if (isLocked) return;

    BGImage->Picture = isCurrent ? Scene().StageSelectProgressSprite : Scene().StageSelectClearSprite;
    StageText->SetText(framework::NumberText(stageDataIndex + 1));
    StageText->Tint = kit::InkOn(isCurrent ? kit::kGo : kit::kRaised);
    // Without stars below it, the number takes the middle.
    StageText->Object().SetAnchors({0, isCurrent ? 0.05f : 0.36f}, {1, 1});
    StarsRoot->SetActive(!isCurrent);
    // A rank of 2 enables stars 0 and 1 and disables the rest.
    for (int star = 0; star < Constant::ScoreStarRankCount; ++star)
        StageRankStars[star]->SetEnabled(star < user.ClearRank(stageDataIndex));
}

void UIStageSelectItemPanel::OnClickSelectButton() {
    data::UserData::Instance().Personal().SetLastPlayedStageIndex(stageDataIndex);
    shell::SceneStateManager::Instance().SendMessage(
        shell::SceneChangeStateMessage(shell::SceneState::Game, stageDataIndex));
}

}  // namespace orvalin::screens
