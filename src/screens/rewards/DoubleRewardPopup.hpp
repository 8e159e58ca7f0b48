#pragma once

#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Base of the popups that pay on `Close`, and pay twice as much after a video. They can't be left without the reward.
class DoubleRewardPopup : public framework::UIPopupPanel {
public:
    Handle<Button> GetBtn;
    Handle<Button> AD2XGetBtn;

    void OnCreate() override;
    void Open() override;

    /// The offer is made once for each opening, whether or not the video is watched to its end.
    void OnClickAD2XGetBtn();

protected:
    /// Doubles the reward and takes it.
    virtual void OnVideoWatched();

    int Multiplier() const { return _isRewardGoldDouble ? 2 : 1; }

private:
    bool _isRewardGoldDouble = false;
};

}  // namespace orvalin::screens
