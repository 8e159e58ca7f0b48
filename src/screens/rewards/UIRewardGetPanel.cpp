/*
 * Shows the gold on offer with confetti and a growing icon, and settles the exchange of stars for
 * gold when it closes. Open stores the amount in `_rewardGold`, and Close takes it out again, so
 * the stored value is what tells an unpaid opening from a paid one. During a game the gold counter
 * is restored for as long as this popup is up and lifted again afterwards.
 */
#include "screens/rewards/UIRewardGetPanel.hpp"

#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "framework/random/Selector.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/tween/pTween.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/results/UIGameResultSuccessPanel.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/RewardsDue.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using framework::Selector;
using framework::SoundManager;

constexpr float kIconGrowSeconds = 0.334f;
constexpr float kIconScale = 2;

constexpr float kFirstConfettiDelay = 0.3f;
constexpr Range kConfettiInterval{0.5f, 0.75f};
/// How far from the middle a burst may go off.
constexpr Vec2 kConfettiReach{200, 400};

}  // namespace

void UIRewardGetPanel::Open(int rewardGold) {
    // The inherited Open without arguments, which shows the popup. The using-declaration in the
    // class keeps it from being hidden by this overload.
    Open();
    // The result below has lifted the counter.
    if (shell::IsInGame()) RestoreGoldCounter();
    _rewardGold = rewardGold;
    RewardGoldQuantityTextLoc->ForceKeyChangeWithFormat("COMMON_41", rewardGold);
    ThrowConfetti();
    StartRoutine(framework::pTween::To(kIconGrowSeconds, kIconScale,
                                       [this](float scale) { IconImg->Object().SetLocalScale(scale); }));
}

void UIRewardGetPanel::ThrowConfetti() const {
    // The delay adds up from burst to burst: the first goes off at 0.3 s, the second between 0.8
    // and 1.05 s, the third between 1.3 and 1.8 s. The sound of each waits equally long.
    float delay = kFirstConfettiDelay;
    for (const framework::ParticleSystemSet& burst : ConfettiEffSets) {
        SceneObject& root = burst.Root->Object();
        // The delay is written while the burst is off, so it is in place when the burst is
        // switched on.
        root.SetActive(false);
        for (const Handle<ParticleSystem>& system : burst.Particles) system->Settings.StartDelay = delay;
        root.SetActive(true);
        DelayedCall(delay, [] { SoundManager::Instance().PlaySFX(Constant::AudEffID_BrickDestroy); });
        root.SetLocalPosition({Selector::RandomRange(-kConfettiReach.x, kConfettiReach.x),
                               Selector::RandomRange(-kConfettiReach.y, kConfettiReach.y)});
        delay += Selector::RandomRange(kConfettiInterval.Min, kConfettiInterval.Max);
    }
}

void UIRewardGetPanel::OnVideoWatched() {
    shell::LogCountEvent("reward_goldX2");
    DoubleRewardPopup::OnVideoWatched();
}

bool UIRewardGetPanel::Close() {
    // A video's result arrives a frame after the video has closed, and the player may have taken the gold by then.
    const std::optional<int> gold = std::exchange(_rewardGold, std::nullopt);
    // A second call finds nothing stored and leaves the stars and the gold alone.
    if (!gold) return true;

    UIPopupPanel::Close();
    SoundManager::Instance().PlaySFX(Constant::AudEffID_UIRewardGet);
    data::UserData::Instance().AddStars(-shell::StarsPerReward());
    // With 300 gold and a multiplier of 2, this grants 600.
    GrantGold(*gold * Multiplier());

    // Both star counters are refreshed after the stars have been taken, so that neither keeps the
    // old number.
    MainMenu::Instance().UpdateCurrencyStar();
    Scene().TheUIGameResultSuccessPanel->ForceUpdateCurrencyStar();
    if (shell::IsInGame()) LiftGoldCounter();
    return true;
}

}  // namespace orvalin::screens
