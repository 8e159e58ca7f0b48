/*
 * Trades a rewarded video for extra balls. A click hides the button and starts the video, and its
 * callback either brings the button back or marks the chance as used and starts the reward
 * routine. That routine holds off input until the ball shower is over, then adds the balls to the
 * current game and refreshes the count.
 */
#include "board/InputBlock.hpp"
#include "data/constant/Economy.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/Tween.hpp"
#include "framework/components/SpawnEffect.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {

namespace {

/// Throws up a shower of the player's balls. It goes back to its pool when it is over.
SceneObject& SpawnBallShower() {
    constexpr float kHeight = 0.1f;
    const Vec2 position{0, kHeight - Scene().BallTransform->LocalPosition().y};
    SceneObject& shower = framework::SpawnEffect(*Scene().ItemFirstChancePool, position);
    // The picture is set at each spawn, because a pooled shower may still carry that of another
    // ball.
    shower.Child(0).Get<ParticleSystem>()->Settings.Picture =
        data::DataManager::Instance().BallSprite(CurrentGame().SelectedBallData.ID);
    return shower;
}

}  // namespace

void UIGameMainPanel::OnClickFirstChanceBtn() {
    if (data::UserData::Instance().LastPlayRecordInfo.UseFirstChance) return;
    if (!services::AdsManager::Instance().IsRewardVideoLoaded()) return;
    FirstChanceBtn->Object().SetActive(false);
    services::ShowRewardedVideo([self = Handle(*this)](bool isWatched) { self->OnFirstChanceVideo(isWatched); });
}

void UIGameMainPanel::OnFirstChanceVideo(bool isWatched) {
    if (!isWatched) return FirstChanceBtn->Object().SetActive(true);

    shell::LogCountEvent("ball50");
    shell::ApplicationManager::Instance().LogEventService("Etc", "first_chance");
    CallNextFrame([self = Handle(*this)] {
        self->FirstChanceBtn->Object().SetActive(false);
        self->ShowItemButtons(true);
    });
    // Marked before the shower starts, so that neither a click nor ChooseAimingButtons can offer
    // the chance again while it runs.
    data::UserData::Instance().LastPlayRecordInfo.UseFirstChance = true;
    StartRoutine(etorFirstChance());
}

Routine UIGameMainPanel::etorFirstChance() {
    constexpr float kDelay = 0.5f;
    {
        // Lives to the closing brace. Nothing below it waits, so the balls are added in the same
        // step that releases the input.
        const board::InputBlock block;
        co_await Seconds(kDelay);
        const Handle<SceneObject> shower = SpawnBallShower();
        while (shower->IsActive()) co_await NextFrame();
    }
    board::GameManager& game = CurrentGame();
    game.AddSingleTurnBall(Constant::GameFirstChanceAddExtraBallCount);
    game.AbsorbSingleTurnBallCount();
    board::GameManager::ShowBallCount(game.BallCount);
    Scene().BallOverlayCountTextAnim->SetTrigger("Pop");
}

}  // namespace orvalin::screens
