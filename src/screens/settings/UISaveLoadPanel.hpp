#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/Button.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UIPopupPanel.hpp"
#include "services/cloud/GameServices.hpp"

namespace orvalin::screens {

/// Shows how a cloud save or load goes. It holds the input block from `Open` to `Close`, and has no buttons while a
/// request is under way, so that no answer can land in the middle of a game. A request that stays unanswered for
/// `kAnswerSeconds` has failed: the popup says so, lets go of the block, and ignores the answer if it ever comes.
class UISaveLoadPanel final : public framework::UIPopupPanel {
public:
    /// A saved game is small, so one that has not come in by then has most likely been lost; and twenty seconds is
    /// about as long as a player will watch a spinner before thinking the game has hung.
    static constexpr float kAnswerSeconds = 20;

    static UISaveLoadPanel& Build(SceneObject& parent);

    Handle<Button> YesBtn;
    Handle<Button> CloseBtn;
    Handle<SceneObject> ProgressAnim;
    /// Shows once the game has been saved or restored.
    Handle<SceneObject> DoneMark;
    Handle<framework::LocalizeTMText> textTitle;
    Handle<framework::LocalizeTMText> textContent;
    Handle<framework::LocalizeTMText> YesBtnText;
    /// The saved game that the last load check found.
    services::SavedGameMetadata lastGamedata;

    void OnCreate() override;
    void Open(std::string_view titleTextKey);
    bool Close() override;

    void OnSaveComplete();
    void OnSaveFailure();
    /// Offers to load the saved game, or says that there is none to be had.
    void OnLoadCheck(const std::optional<services::SavedGameMetadata>& game);
    void OnLoad();
    void OnLoadComplete();
    /// Whether a request is under way, whose answer the popup would take.
    bool IsWaiting() const { return _isWaiting; }

private:
    using UIPopupPanel::Open;

    void Show(std::string_view contentKey, bool isBusy);
    void ShowResult(std::string_view contentKey, bool isSuccess);
    void ReleaseInputBlock();
    Routine etorGiveUp();

    bool _isWaiting = false;
    bool _isBlocking = false;
    RoutineHandle _giveUp;
};

}  // namespace orvalin::screens
