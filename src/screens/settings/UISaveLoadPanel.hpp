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
/// request is under way, so that no answer can land in the middle of a game.
class UISaveLoadPanel final : public framework::UIPopupPanel {
public:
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

private:
    using UIPopupPanel::Open;

    void Show(std::string_view contentKey, bool isBusy) const;
    void ShowResult(std::string_view contentKey, bool isSuccess);
};

}  // namespace orvalin::screens
