/*
 * Runs the item buttons, from the click to the effect on the board. A click with an item in stock
 * takes one from the saved quantity, flies the item's icon to its target, and applies the effect
 * when the flight ends. With none in stock it opens the purchase panel instead. The flight is a
 * routine that takes the effect as a callback, so the effect depends on that routine reaching its
 * end.
 */
#include "board/InputBlock.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/scene/Time.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"

namespace orvalin::screens {

void UIGameMainPanel::UpdateGameItemInfo(int index) {
    const std::int64_t quantity = data::UserData::Instance().GameItemQuantity(GameItemID(index));
    TheUIGameMainItemUseItemAssets.at(index).QuantityText->SetText(framework::NumberText(quantity));
}

void UIGameMainPanel::ShowItemButtons(bool areShown) {
    for (const auto& item : TheUIGameMainItemUseItemAssets) item.UseBtn->Object().SetActive(areShown);
}

void UIGameMainPanel::UpdateStrikingItems() {
    // With every highest brick HP at zero these two items would have nothing to strike, so their
    // buttons go dead.
    const bool hasTarget = !CurrentWorld().IsAllZeroHighestBrickVertHP();
    TheUIGameMainItemUseItemAssets[kHalveItem].UseBtn->Interactable = hasTarget;
    TheUIGameMainItemUseItemAssets[kThunderboltItem].UseBtn->Interactable = hasTarget;
}

void UIGameMainPanel::OnClickItemUseBtn(int index) {
    data::UserData& user = data::UserData::Instance();
    const char* const id = GameItemID(index);
    // Comes before the turn check, so the purchase panel opens even while the turn is not ready.
    if (user.GameItemQuantity(id) < 1) return ShowPopup(TheUIGameItemPurchasePanel);
    // An endless game shows its items while its first row is still dropping, when they would be spent on nothing.
    if (!IsTurnReady()) return;

    // Spent at the click, but the label waits for ApplyGameItem: with 3 in stock, the save holds 2
    // while the label still reads 3 during the flight.
    user.AddGameItem(id, -1);
    const Vec2 from = TheUIGameMainItemUseItemAssets.at(index).IconImage->Object().Position();
    ExecItemActionDirector(data::DataManager::Instance().ItemSprite(id), kWhite, from,
                           [this, index] { ApplyGameItem(index); });
}

void UIGameMainPanel::ApplyGameItem(int index) {
    using Record = data::PlayRecordInfo;
    // Maps an index to its counter in the play record: index 2 raises Item3UseCount. An index past
    // the last entry makes at() throw.
    constexpr std::array kUseCounts = {&Record::Item1UseCount, &Record::Item2UseCount, &Record::Item3UseCount,
                                       &Record::Item4UseCount};
    CurrentWorld().ExecuteGameItem(index);
    // The effect may have changed the bricks, so the striking buttons are judged again.
    UpdateStrikingItems();
    ++(data::UserData::Instance().LastPlayRecordInfo.*kUseCounts.at(index));
    if (index == kHalveItem) framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_GameItemAllBlockHPHalf);
    // One iron bar a turn: OnAllBallReady switches the button on again.
    if (index == kIronBarItem) TheUIGameMainItemUseItemAssets[index].UseBtn->Interactable = false;
    UpdateGameItemInfo(index);
}

void UIGameMainPanel::ExecItemActionDirector(const Sprite* aIcon, Color iconColor, Vec2 fromPoint,
                                             std::function<void()> onComplete) {
    ItemActionIconImg->Picture = aIcon;
    ItemActionIconImg->SetNativeSize();
    ItemActionIconImg->SetEnabled(true);
    RestartRoutine(_crtItemActionDirector, etorItemActionDirector(iconColor, fromPoint, std::move(onComplete)));
}

Routine UIGameMainPanel::etorItemActionDirector(Color iconColor, Vec2 fromPoint, std::function<void()> onComplete) {
    constexpr float kFlightTime = 0.3f;
    {
        const board::InputBlock block;
        for (float elapsed = 0; elapsed < kFlightTime; elapsed += Time::SmoothDelta()) {
            PoseItemIcon(iconColor, fromPoint, Eased(Ease::InOutSine, elapsed / kFlightTime));
            co_await NextFrame();
        }
        // The loop stops at the first frame past the flight time, so the end pose is set by hand.
        PoseItemIcon(iconColor, fromPoint, 1);
        ItemActionIconImg->SetEnabled(false);
    }
    // Runs after the input block is gone. An empty callback is allowed.
    if (onComplete) onComplete();
}

void UIGameMainPanel::PoseItemIcon(Color iconColor, Vec2 fromPoint, float progress) {
    ItemActionIconImg->Object()
        .SetPosition(Lerp(fromPoint, ItemActionOrigin->Position(), progress))
        .SetLocalScale(Lerp(1.0f, ItemActionOrigin->LocalScale().x, progress));
    // Fades as it flies: an icon of alpha 1 is at 0.75 a quarter of the way and at 0 on arrival.
    ItemActionIconImg->Tint = iconColor.WithAlpha(iconColor.a * (1 - progress));
}

}  // namespace orvalin::screens
