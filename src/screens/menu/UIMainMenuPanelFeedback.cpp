/*
 * Shows the player what they have gained: icons that fly to the gold counter, the counter itself,
 * and toasts. A reward enters through DoUserRewardDirector, which gives it a target and queues it;
 * a routine asks the scene state manager every frame to play the next one, and
 * DirectorUserRewardInfo turns a reward into a burst of icons. Landing gold icons call
 * OnChangeCurrencyGold, which compares the saved gold with _prevCurrencyGold, the amount on show.
 * In a game the same code drives the game panel's counter instead of the menu's.
 */
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/UICommonNotification.hpp"
#include "screens/feedback/UIGetRewardInfoItemPanel.hpp"
#include "screens/feedback/UserRewardItem.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using data::UnifiedInventoryItemType;

constexpr float kIconInterval = 0.0334f;

void PlayRewardSound() {
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UserRewardGet);
}

/// Makes room first if every toast of the pool is showing.
UICommonNotification& SpawnToast() {
    ObjectPool& pool = *Scene().UICommonNotificationPool;
    const auto& showing = UICommonNotification::AllNotify();
    // The emptiness test matters if the pool's size is 0: without it, front() would be called on
    // an empty list.
    if (!showing.empty() && showing.size() >= pool.Size()) showing.front()->Close();
    return *pool.Spawn({0, 0}, *Scene().UICommonNotificationRoot).Get<UICommonNotification>();
}

}  // namespace

void UIMainMenuPanel::DoUserRewardDirector(shell::UserRewardInfo aUserRewardInfo) {
    shell::SceneStateManager& states = shell::SceneStateManager::Instance();
    const UnifiedInventoryItemType kind = aUserRewardInfo.InventoryItem.ItemType;
    const bool flies = kind == UnifiedInventoryItemType::Currency || kind == UnifiedInventoryItemType::GameItem;
    // Other kinds, and rewards queued on the title screen, keep the target they came with.
    if (flies && states.TheState != shell::SceneState::Title) {
        aUserRewardInfo.TargetPos =
            (shell::IsInGame() ? Scene().TheUIGameMainPanel->GoldIconImage : GoldIconImage)->Object().Position();
    }
    states.UserRewardInfoQueue.push(std::move(aUserRewardInfo));
}

Routine UIMainMenuPanel::etorCheckUserRewardInfoQueue() {
    // Loops for as long as the routine lives and yields each frame; without the wait it would
    // never give control back.
    while (true) {
        shell::SceneStateManager::Instance().PlayNextUserReward();
        co_await NextFrame();
    }
}

void UIMainMenuPanel::DirectorUserRewardInfo(const shell::UserRewardInfo& aUserRewardInfo) {
    const UnifiedInventoryItemType kind = aUserRewardInfo.InventoryItem.ItemType;
    int count = aUserRewardInfo.Quantity;
    std::function<void()> onLanding;
    if (kind == UnifiedInventoryItemType::GameItem) {
        // Half the quantity, held between 1 and 7: 1 item gives 1 icon, 6 give 3, and 20 give 7.
        // Kinds not handled here fly one icon per unit, with nothing to do on landing.
        count = std::clamp(count / 2, 1, 7);
        onLanding = [this] {
            PopGoldCounter();
            PlayRewardSound();
        };
    } else if (kind == UnifiedInventoryItemType::Currency && aUserRewardInfo.SubType == 0) {
        // One icon per 100 gold, held between 5 and 10: 250 gold gives 5 icons, 800 gives 8 and
        // 5000 gives 10.
        count = std::clamp(count / 100, 5, 10);
        onLanding = [this] { OnChangeCurrencyGold(); };
    }

    for (int i = 0; i < count; ++i) {
        // The icons start one after another, so the tenth leaves about 0.3 s after the first. The
        // reward is copied into the call because the reference may be gone by then.
        DelayedCall(static_cast<float>(i) * kIconInterval, [info = aUserRewardInfo, onLanding] {
            SceneObject& icon = Scene().UserRewardPool->Spawn(info.FromPos, *Scene().UserRewardRoot);
            icon.Get<UserRewardItem>()->Open(info.FromPos, info.TargetPos, info.InventoryItem, onLanding);
        });
    }
}

void UIMainMenuPanel::PopGoldCounter() {
    (shell::IsInGame() ? Scene().TheUIGameMainPanel->MyGoldAnimator : MyGoldAnimator)->SetTrigger("Pop");
}

Label& UIMainMenuPanel::VisibleGoldText() const {
    return *(shell::IsInGame() ? Scene().TheUIGameMainPanel->GoldText : GoldQuantityText);
}

void UIMainMenuPanel::UpdateGoldQuantityText(std::int64_t quantity) {
    VisibleGoldText().SetText(framework::NumberText(quantity));
}

void UIMainMenuPanel::OnForceCurrencyGold() {
    _prevCurrencyGold = data::UserData::Instance().Gold();
    UpdateGoldQuantityText(_prevCurrencyGold);
}

void UIMainMenuPanel::OnChangeCurrencyGold() {
    PopGoldCounter();
    const std::int64_t gain = data::UserData::Instance().Gold() - _prevCurrencyGold;
    // A burst calls this once per icon, but only the first finds a gain. With 100 on show and 600
    // saved, the first landing floats "+500" and moves the shown amount to 600; the rest stop here
    // after the pop.
    if (gain <= 0) return;

    PlayRewardSound();
    const Label& amount = VisibleGoldText();
    const Canvas& counter = *amount.Object().GetInParents<Canvas>();
    const bool isLifted = counter.Sort == kit::kLiftedGoldSorting;
    const Rect place = counter.Object().WorldRect();
    // A lifted counter gets the label at the middle of its left edge: a rectangle from (2, 8) to
    // (6, 10) gives (2, 9). Otherwise the label starts from the amount's own position, shifted by
    // 1 in y.
    const Vec2 point = isLifted ? Vec2(place.Min.x, place.Center().y) : amount.Object().Position() + Vec2{0, 1};
    SceneObject& label = Scene().GetRewardInfoItemPool->Spawn(point, *Scene().GetRewardInfoItemRoot);
    label.Get<UIGetRewardInfoItemPanel>()->Open(
        point, isLifted ? UIGetRewardInfoItemPanel::kGoldBeside : UIGetRewardInfoItemPanel::kGoldUnder,
        "+" + framework::NumberText(gain));
    // Comes after the gain is worked out, since it overwrites the amount the gain is measured
    // from.
    OnForceCurrencyGold();
}

void UIMainMenuPanel::ShowNotifyLocKey(const std::string& locKey, Color contentsColor, float showPeriod,
                                       NotificationType pType, float scale, float holdOffsetY) {
    UICommonNotification& toast = SpawnToast();
    toast.Open(locKey, contentsColor, showPeriod, pType, scale, holdOffsetY);
    toast.TextLoc->ForceKeyChange(locKey);
}

void UIMainMenuPanel::ShowNotifyMessage(const std::string& message, Color contentsColor, float showPeriod,
                                        NotificationType pType, float scale, float holdOffsetY) {
    UICommonNotification& toast = SpawnToast();
    // A pooled toast may still hold the key of its last use. It is cleared before Open, so that
    // the message is set last and stands.
    toast.TextLoc->ForceKeyChange({});
    toast.Open(message, contentsColor, showPeriod, pType, scale, holdOffsetY);
}

}  // namespace orvalin::screens
