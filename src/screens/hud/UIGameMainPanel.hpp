#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/constant/Scoring.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "framework/windows/UIPanel.hpp"
#include "screens/GameItems.hpp"

namespace orvalin::data {
struct StageData;
}

namespace orvalin::framework {
class AutoParticleDestroyer;
}

namespace orvalin::screens {

class UIGameIntroHelpPanel;
class UIGameItemHelpPanel;
class UIGameItemPurchasePanel;
class UIGameLastChancePanel;
class UIGamePreviewPanel;

struct UIGameMainItemUseItemAsset {
    Handle<Image> IconImage;
    Handle<Label> QuantityText;
    Handle<Button> UseBtn;
};

/// The HUD of both game modes: the score above the board, and below it the controls for aiming or for the volley.
class UIGameMainPanel final : public framework::UIPanel {
public:
    template <class T>
    using PerMode = std::array<Handle<T>, 2>;
    template <class T>
    using PerStar = std::array<Handle<T>, Constant::ScoreStarRankCount>;

    /// Builds it, hidden, in a child "root" of `parent`. The board must have been built.
    static UIGameMainPanel& Build(SceneObject& parent);
    /// Builds the popups that it holds.
    void BuildPopups(SceneObject& popupRoot);

    Handle<UIGamePreviewPanel> TheUIGamePreviewPanel;
    Handle<UIGameItemPurchasePanel> TheUIGameItemPurchasePanel;
    Handle<UIGameLastChancePanel> TheUIGameLastChancePanel;
    Handle<UIGameItemHelpPanel> TheUIGameItemHelpPanel;
    Handle<UIGameItemHelpPanel> TheUIGameSkillHelpPanel;
    Handle<UIGameIntroHelpPanel> TheUIGameIntroHelpPanel;

    // Stage mode
    std::vector<Handle<SceneObject>> NormalModeRTTrans;
    Handle<Label> StageText;
    Handle<Label> ScoreText;
    Handle<Slider> ScoreBarSlider;
    PerStar<Animator> ScoreStarAnims;
    PerStar<Animator> ScoreStarShinys;
    PerStar<SceneObject> ScoreStarPositioningEffs;

    // Endless mode
    std::vector<Handle<SceneObject>> InfinityModeRTTrans;
    Handle<Label> InfinityModeScoreText;
    Handle<Label> InfinityModeBestScoreText;
    Handle<Label> InfinityModeTurnText;

    // Both modes
    PerMode<Animator> ScorePopByModeAnims;
    /// The caption that shows during a volley.
    PerMode<Animator> StageTextByModeAnims;
    Handle<Button> PauseBtn;
    Handle<Animator> BallSpeedUpAnim;

    // The gold counter that popups lift above themselves. A twin beneath it shows the same all the time.
    Handle<Label> GoldText;
    Handle<Image> GoldIconImage;
    Handle<Animator> MyGoldAnimator;
    Handle<Button> GoldBtn;
    Handle<Canvas> GoldBtnCanvas;
    Handle<Button> TwinGoldBtn;

    // The controls for aiming
    Handle<Animator> UIShootingGroupAnim;
    Handle<CanvasGroup> UIShootingCanvasGroup;
    Handle<Animator> UIShootingItemGroupAnim;
    std::array<UIGameMainItemUseItemAsset, kGameItemCount> TheUIGameMainItemUseItemAssets;
    Handle<Button> FirstChanceBtn;
    Handle<Button> BallChangeBtn;
    /// The icon of a used item, and where it flies to.
    Handle<Image> ItemActionIconImg;
    Handle<SceneObject> ItemActionOrigin;

    // The controls for a volley
    Handle<Animator> UIGatherGroupAnim;
    Handle<CanvasGroup> UIGatherCanvasGroup;
    Handle<Button> GatherBtn;
    Handle<Button> UndoTurnBtn;
    Handle<Animator> UndoTurnIconAnim;
    Handle<Label> UndoTurnBtnPriceText;
    Handle<Image> UndoTurnBtnFilter;
    Handle<Animator> UndoTurnItemAnim;

    // The mana gauge
    Handle<framework::AutoParticleDestroyer> EffChargeDestroyer;
    Handle<Animator> ManaChargingAnim;
    Handle<Image> ManaChargingImg;
    Handle<Image> ManaChargingFillImg;
    Handle<Button> ImpactBallBtn;

    void OnCreate() override;
    /// Lays it out for the game that has just started.
    void Open() override;
    /// Hides it. It also runs when it is switched off.
    bool Close() override;

    // What the board reports
    void OnAllBallReady(int turnCount);
    void OnShootingBall();
    void UpdateScore();
    void OnChargeMana();
    void DoGameSpeedAutoUp(bool needStop);
    void OnReturnBallFirstTouch();
    void OnReturnBallCommon();

    // For the popups
    void UpdateGameItemInfo(int index);
    void ShowItemButtons(bool areShown);
    /// Sorts the gold counter above or below the popups; showing its object is up to the caller.
    void OverayGoldBtn(bool isOverlay, bool needButton);

    // The star bar
    /// Lights star `newRank`, counted from 0, after the delay. Those up to `forceOn` light without animation.
    void OnChangeScoreStarRank(int newRank, float delay, int forceOn);
    /// Sets the bar without easing.
    Routine etorScoreBaseDirector(data::StageData aStageData, int score);

    // The player's actions
    void OnClickItemUseBtn(int index);
    void OnClickFirstChanceBtn();
    void OnClickUndoTurnBtn();
    void OnClickImpactBallBtn();
    void OnClickGatherBtn();
    void OnClickPauseBtn();
    void OnClickGoldBtn();
    void OnClickBallChangeBtn();
    void UpdateUndoTurnBtnState();
    void DoItemUndoTurn(bool needStop);
    /// Flies an icon from a world point to the middle of the board, with input blocked.
    void ExecItemActionDirector(const Sprite* aIcon, Color iconColor, Vec2 fromPoint, std::function<void()> onComplete);

private:
    void Disabled() override;
    void LateUpdate(float delta) override;
    void AppPaused(bool isPaused) override;

    void OpenStage();
    void OpenEndless();
    void ShowModeElements(bool isEndless);
    void UpdateText();
    Routine etorIntroHelp();
    static Routine etorShowStageHint();
    static Routine etorCloseStageHint();

    /// Those for a volley, or else those for aiming.
    void EnableLowerControls(bool isInFlight);
    void ChooseAimingButtons(int turnCount);
    static void PutBallCountOnSide(bool isLeftOfBall);
    void DoShowHideLowerUI(Handle<Animator> hideAnim, Handle<Animator> showAnim, bool needScoreAnim);
    static Routine etorShowHideLowerUI(Handle<Animator> hideAnim, Handle<Animator> showAnim, Handle<Animator> caption);
    Routine etorGameSpeedAutoUp();
    static Routine etorReturnBallDirector();
    static void RestFirstBallMarker();

    void ResetScoreStarRank();
    void UpdateStarRank(int rank);
    void HideStarBursts();
    Routine etorChangeScoreStarRank(int newRank, float delay, int forceOn);

    void FillManaGauge(float period);
    Routine etorFillChargeMana(int targetMana, float period);
    static void ShowImpactAura(bool isShown);

    void ApplyGameItem(int index);
    void UpdateStrikingItems();
    Routine etorItemActionDirector(Color iconColor, Vec2 fromPoint, std::function<void()> onComplete);
    void PoseItemIcon(Color iconColor, Vec2 fromPoint, float progress);

    void OnFirstChanceVideo(bool isWatched);
    static Routine etorFirstChance();
    Routine etorItemUndoTurn();

    /// The stars that are lit on the bar.
    int _lastRankCount = 0;
    /// True until the game's first turn is ready.
    bool _openFirstAllBallReady = false;
    float _targetScoreBarValue = 0;
    float _scoreBarVelocity = 0;

    RoutineHandle _crtGameSpeedAutoUp;
    RoutineHandle _crtItemUndoTurn;
    RoutineHandle _crtItemActionDirector;
    RoutineHandle _crtReturnBallDirector;
    RoutineHandle _crtShowHideLowerUI;
    RoutineHandle _crtFillChargeMana;
};

}  // namespace orvalin::screens
