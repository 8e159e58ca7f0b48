#pragma once

#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Offers to continue a lost game: for a video once a day, then for gold. Closing it in any other way gives up.
class UIGameLastChancePanel final : public framework::UIPopupPanel {
public:
    static UIGameLastChancePanel& Build(SceneObject& parent);

    Handle<Button> CloseBtn;
    Handle<Button> AdLastChanceBtn;
    Handle<Button> GoldDiscountLastChanceBtn;
    Handle<Button> GoldLastChanceBtn;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

private:
    void OnClickAdLastChanceBtn();
    void OnClickGoldLastChanceBtn();
    void Continue();

    /// Whether the game goes on, by a video or for gold.
    bool _adSuccessHandled = false;
};

}  // namespace orvalin::screens
