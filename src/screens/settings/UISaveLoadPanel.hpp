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
///
/// Each `Open` begins a request, and its answers reach the popup only through `ForRequest`.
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
    /// Whether the player has confirmed a load, and its saved game has not come yet.
    bool IsAwaitingSavedGame() const { return _awaiting == Awaiting::SavedGame; }

    /// Wraps a handler of the cloud's answers so that it runs only while the popup still waits for the request that
    /// is under way now: the answer to a request that it has given up on, closed or replaced is dropped.
    template <class Handler>
    auto ForRequest(Handler handler) const {
        return [self = Handle(this), request = _request, handler](const auto&... answer) {
            if (self && self->_awaiting != Awaiting::Nothing && self->_request == request) handler(answer...);
        };
    }

private:
    enum class Awaiting { Nothing, Answer, SavedGame };

    using UIPopupPanel::Open;

    bool IsWaiting() const { return _awaiting != Awaiting::Nothing; }
    void Show(std::string_view contentKey, Awaiting awaiting);
    void ShowResult(std::string_view contentKey, bool isSuccess);
    void ReleaseInputBlock();
    Routine etorGiveUp();

    Awaiting _awaiting = Awaiting::Nothing;
    /// The number of the latest request; an answer carries the number of its own.
    unsigned _request = 0;
    bool _isBlocking = false;
    RoutineHandle _giveUp;
};

}  // namespace orvalin::screens
