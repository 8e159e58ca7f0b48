/*
 * Shows the score, the star bar and the stars. UpdateScore writes the text at once but gives the
 * bar only a target, which LateUpdate eases towards frame by frame. Stars follow the last rank
 * shown, so only a change of rank animates them, each through its own routine. ResetScoreStarRank
 * clears this shared state for a new stage.
 */
#include "board/game/StageRecords.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/scene/Time.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"

namespace orvalin::screens {

namespace {

/// The `forceOn` that lights no star without its animation.
constexpr int kNoStar = -1;

/// How far along the star bar a score lies.
float BarShare(const data::StageData& stage, int score) {
    // The score for three stars fills the bar: with 900 needed, 450 gives 0.5, and anything above
    // 900 stays at 1.
    return Clamp01(static_cast<float>(score) / static_cast<float>(stage.Star3Score));
}

}  // namespace

void UIGameMainPanel::UpdateScore() {
    const board::OVWorld& world = CurrentWorld();
    ScorePopByModeAnims[ModeIndex()]->SetTrigger("Pop");
    (world.IsEndless() ? InfinityModeScoreText : ScoreText)->SetText(framework::NumberText(world.Score));
    // An endless game has neither stars nor a bar.
    if (world.IsEndless()) return;

    const data::StageData& stage = world.TheStageData;
    UpdateStarRank(board::StarsOf(stage, world.Score));
    _targetScoreBarValue = BarShare(stage, world.Score);
}

void UIGameMainPanel::UpdateStarRank(int rank) {
    constexpr float kFirstStarDelay = 1.2f;
    const int lastRank = std::exchange(_lastRankCount, rank);
    if (rank < lastRank) {
        // A fall from 3 to 2 puts out all the stars, then relights star 0 at once and star 1 with
        // its animation.
        for (const Handle<Animator>& star : ScoreStarAnims) star->SetTrigger("OffForce");
        OnChangeScoreStarRank(rank - 1, 0, rank - 2);
    }
    // Lights each star gained. The delay applies when the new rank is exactly 1: a jump from 0 to
    // 2 starts stars 0 and 1 with no delay.
    for (int star = lastRank; star < rank; ++star)
        OnChangeScoreStarRank(star, rank == 1 ? kFirstStarDelay : 0, kNoStar);
}

void UIGameMainPanel::ResetScoreStarRank() {
    _lastRankCount = 0;
    _targetScoreBarValue = 0;
    // Speed left from the last stage would otherwise push the bar on its first frames.
    _scoreBarVelocity = 0;
    ScoreBarSlider->SetValue(0);

    const data::StageData& stage = CurrentWorld().TheStageData;
    const auto starX = [this](int star) { return ScoreStarAnims[star]->Object().AnchoredPosition().x; };
    SceneObject& middle = ScoreStarAnims[1]->Object();
    // Puts the middle star where its score falls between the outer two: with 600 and 800 points
    // for two and three stars, it stands three quarters of the way.
    middle.SetAnchoredPosition(
        {Lerp(starX(0), starX(2), BarShare(stage, stage.Star2Score)), middle.AnchoredPosition().y});
    for (const Handle<Animator>& star : ScoreStarAnims) star->SetTrigger("OffForce");
}

void UIGameMainPanel::HideStarBursts() {
    for (const Handle<SceneObject>& burst : ScoreStarPositioningEffs) burst->SetActive(false);
}

void UIGameMainPanel::LateUpdate(float delta) {
    constexpr float kSmoothTime = 0.4f;
    if (delta <= 0) return;
    const float shown = ScoreBarSlider->Value();
    // The smoothing time grows with the time scale, 0.4 at scale 1 and 0.8 at scale 2. The call
    // also updates _scoreBarVelocity, which must survive from frame to frame.
    const float next = SmoothDamp(shown, _targetScoreBarValue, _scoreBarVelocity, kSmoothTime * Time::Scale(), delta);
    if (next != shown) ScoreBarSlider->SetValue(next);
}

void UIGameMainPanel::OnChangeScoreStarRank(int newRank, float delay, int forceOn) {
    StartRoutine(etorChangeScoreStarRank(newRank, delay, forceOn));
}

Routine UIGameMainPanel::etorChangeScoreStarRank(int newRank, float delay, int forceOn) {
    constexpr float kLandingTime = 0.7f;
    if (delay > 0) co_await Seconds(delay);
    // Stars up to forceOn light without animation. With newRank 2 and forceOn 1, stars 1 and 0 are
    // forced and star 2 goes on to the animation below.
    for (int star = std::min(newRank, forceOn); star >= 0; --star) ScoreStarAnims[star]->SetTrigger("OnForce");
    if (newRank <= forceOn) co_return;

    ScoreStarAnims[newRank]->SetTrigger("On");
    // Lets the star land before its sound and burst.
    co_await Seconds(kLandingTime);
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UIGameGetStarShort);
    // Switched off first, so that a star which lights again after an undo bursts again.
    ScoreStarPositioningEffs[newRank]->SetActive(false);
    ScoreStarPositioningEffs[newRank]->SetActive(true);
    while (ScoreStarAnims[newRank]->IsIn("Base Layer.UIGameScoreStar_On")) co_await NextFrame();
    ScoreStarShinys[newRank]->SetTrigger("Play");
}

Routine UIGameMainPanel::etorScoreBaseDirector(data::StageData aStageData, int score) {
    // Sets only what is shown. The target stays as it was, and LateUpdate eases the bar from here
    // towards it.
    ScoreBarSlider->SetValue(BarShare(aStageData, score));
    co_return;
}

}  // namespace orvalin::screens
