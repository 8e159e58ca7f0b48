#pragma once

#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// The result of an endless game. Opening it raises the best score and the best turn.
class UIGameInfinityResultPanel final : public framework::UIPopupPanel {
public:
    static UIGameInfinityResultPanel& Build(SceneObject& parent);

    Handle<Button> CloseBtn;
    Handle<Label> AdFreeGoldRewardText;
    Handle<Button> ADGoldBtn;
    Handle<Button> MainBtn;
    Handle<Button> RetryBtn;
    Handle<Label> BestScoreText;
    Handle<Label> CurrentScoreText;

    void OnCreate() override;
    void Open() override;
    /// Goes to the menu.
    bool Close() override;

private:
    void Hide();
};

}  // namespace orvalin::screens
