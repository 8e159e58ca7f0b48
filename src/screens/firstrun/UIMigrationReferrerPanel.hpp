#pragma once

#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Offers the move to the app that replaces this one: it uploads the save and opens that app's link.
class UIMigrationReferrerPanel final : public framework::UIPopupPanel {
public:
    static UIMigrationReferrerPanel& Build(SceneObject& parent);

    Handle<Button> YesBtn;
    Handle<Button> NoBtn;
    /// Covers the card during the upload.
    Handle<SceneObject> LoadingRootBG;

    void OnCreate() override;

private:
    void Enabled() override;
    void Disabled() override;

    Routine OnClickYesBtn();
    void OnClickNoBtn() { Close(); }
};

}  // namespace orvalin::screens
