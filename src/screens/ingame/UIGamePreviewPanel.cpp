/*
 * Draws the stage's map as brick pictures and scrolls through it while the board gets ready. Two
 * things must happen before it closes by itself: the show time runs out and OnAllBlockReady is
 * called. Each sets its own flag and then checks the other's, so the later one closes the panel,
 * in whichever order they come.
 */
#include "screens/ingame/UIGamePreviewPanel.hpp"

#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "data/tables/DataManager.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/GameHud.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/BrickPicture.hpp"
#include "screens/ingame/UIGameItemHelpPanel.hpp"

namespace orvalin::screens {

void UIGamePreviewPanel::OnCreate() {
    PreviewCloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIGamePreviewPanel::Open() {
    UIPopupPanel::Open();
    // The panel can be opened again, so both flags are cleared before the new wait starts.
    _isStateAllBallReady = false;
    _isStateDelayCloseReady = false;
    StartRoutine(etorDelayClose());
    ShowMap();
}

Routine UIGamePreviewPanel::etorDelayClose() {
    constexpr float kShowTime = 2.5f;
    co_await Seconds(kShowTime);
    _isStateDelayCloseReady = true;
    if (_isStateAllBallReady) Close();
}

void UIGamePreviewPanel::ShowMap() const {
    constexpr float kCell = Constant::GameGridPixelSize;
    /// The picture leaves out the lowest rows, which maps keep empty.
    constexpr int kSkippedRows = 5;
    // Where the cell with both indices 0 would be centred, measured from the middle of the
    // content's lower edge. It lies below that edge because of the skipped rows: with cells of 64,
    // row 5 would come to -288 + 320 = 32, half a cell above the edge. Change it together with
    // kSkippedRows.
    constexpr Vec2 kFirstCell{-249.6f, -288};
    constexpr float kScrollSpeed = 9999;

    const auto& cells = CurrentGame().LastStageMapData.TheBlockDatas;
    const float height = static_cast<float>(cells.Height() - kSkippedRows) * kCell;
    SceneObject& content = *PreviewContentRTTrans;
    content.SetSize({content.Size().x, height});
    for (const std::optional<data::StageMapBlockData>& cell : cells) {
        if (!cell) continue;
        const Vec2 center = kFirstCell + Vec2(cell->HorzIndex, cell->VertIndex) * kCell - Vec2(0, height / 2);
        AddBrickPicture(content, cell->DataID, center, cell->HealthPoint,
                        CurrentWorld().TheBTStageAppearanceParam.HighestBrickHP);
    }
    PreviewScrollRect->SetOffset(0);
    PreviewScrollRect->Velocity = kScrollSpeed;
}

void UIGamePreviewPanel::OnAllBlockReady() {
    if (IsPlayingStage(Constant::GameItemHelpShowStageIndex)) {
        GameHud::Instance().ShowFirstChanceBtn(false);
    }
    // This has to come before Close, which refuses while the button's root is hidden.
    CloseButtonRoot().SetActive(true);
    _isStateAllBallReady = true;
    if (_isStateDelayCloseReady) Close();
}

bool UIGamePreviewPanel::Close() {
    // The root's visibility doubles as the permission to close. It is hidden again below, so a
    // second call, such as the timer's after the player has closed the panel, does nothing.
    if (!CloseButtonRoot().IsActive()) return false;
    UIPopupPanel::Close();
    for (std::size_t i = 0; i < PreviewContentRTTrans->ChildCount(); ++i) PreviewContentRTTrans->Child(i).Destroy();
    CloseButtonRoot().SetActive(false);

    if (IsPlayingStage(Constant::GameItemHelpShowStageIndex)) {
        GameHud& hud = GameHud::Instance();
        ShowPopup(hud.ItemHelpPanel());
        hud.ShowItemButtons(true);
        hud.ShowFirstChanceBtn(false);
    }
    return true;
}

}  // namespace orvalin::screens
