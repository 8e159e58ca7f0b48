#pragma once

#include "engine/ui/Button.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// The result of a lost stage. It offers a retry, plain or boosted for a video, and opens a gift that is left today.
class UIGameResultFailurePanel final : public framework::UIPopupPanel {
public:
    static UIGameResultFailurePanel& Build(SceneObject& parent);

    Handle<Button> CloseBtn;
    Handle<framework::LocalizeTMText> StageText;
    Handle<Button> RetryBtn;
    Handle<Button> ADRetryBtn;
    Handle<Button> MainBtn;

    void OnCreate() override;
    void Open() override;
    /// Goes to the menu.
    bool Close() override;

private:
    void Update(float delta) override;

    void OnClickRetryBtn();
    void OnRetryVideoResult(bool isWatched);
};

}  // namespace orvalin::screens
