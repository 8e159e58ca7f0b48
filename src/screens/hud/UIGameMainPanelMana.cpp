/*
 * Keeps the mana gauge in step with the game's mana and spends a full gauge on the impact ball.
 * Charging replays the burst and fills the gauge, and a full one also gets a sound and its "On"
 * animation. Charging and draining share one fill routine, so a new fill replaces the one under
 * way.
 */
#include "data/constant/Scoring.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/scene/Time.hpp"
#include "framework/components/AutoParticleDestroyer.hpp"
#include "framework/sound/SoundManager.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"

namespace orvalin::screens {

namespace {

bool IsGaugeFull() {
    return CurrentGame().ManaTotalCount >= Constant::ManaItemTypeUseCount;
}

}  // namespace

void UIGameMainPanel::OnChargeMana() {
    constexpr float kChargeTime = 0.667f;
    // Off and on again, so that a burst still playing starts over.
    EffChargeDestroyer->Object().SetActive(false);
    EffChargeDestroyer->DestroyAction = [](framework::AutoParticleDestroyer& burst) {
        burst.Object().SetActive(false);
        burst.DestroyAction = nullptr;
    };
    EffChargeDestroyer->Object().SetActive(true);
    FillManaGauge(kChargeTime);

    // Before the first OnAllBallReady of a game a full gauge fills without its sound and
    // animation.
    if (!IsGaugeFull() || _openFirstAllBallReady) return;
    CallNextFrame([gauge = ManaChargingAnim] {
        framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_AvailableSkill);
        gauge->SetTrigger("On");
    });
}

void UIGameMainPanel::FillManaGauge(float period) {
    RestartRoutine(_crtFillChargeMana, etorFillChargeMana(CurrentGame().ManaTotalCount, period));
}

Routine UIGameMainPanel::etorFillChargeMana(int targetMana, float period) {
    // Starts from what is on screen, so a fill that replaces another does not jump. With a cost of
    // 20, a total of 5 ends at 0.25.
    const float begin = ManaChargingFillImg->FillAmount;
    const float end = static_cast<float>(targetMana) / Constant::ManaItemTypeUseCount;
    for (float elapsed = Time::Delta(); elapsed < period; elapsed += Time::Delta()) {
        ManaChargingFillImg->FillAmount = Lerp(begin, end, elapsed / period);
        co_await NextFrame();
    }
    ManaChargingFillImg->FillAmount = end;
}

void UIGameMainPanel::OnClickImpactBallBtn() {
    constexpr float kDrainTime = 0.334f;
    if (!IsGaugeFull() || !IsTurnReady()) return;
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_Thunder);
    ShowImpactAura(true);
    CurrentGame().SetImpactBallState();
    // Reads the mana total at once, so it has to follow SetImpactBallState to show what that call
    // leaves.
    FillManaGauge(kDrainTime);
    ManaChargingAnim->SetTrigger("Off");
}

void UIGameMainPanel::ShowImpactAura(bool isShown) {
    for (const Handle<ParticleSystem>& aura : Scene().EffUseImpactBall) aura->IsEmitting = isShown;
}

}  // namespace orvalin::screens
