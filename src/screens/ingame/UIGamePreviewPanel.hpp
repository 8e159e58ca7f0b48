#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// A scrolling picture of the whole stage. It refuses to close until the board is ready, and then closes by itself
/// once it has been up for a while.
class UIGamePreviewPanel final : public framework::UIPopupPanel {
public:
    static UIGamePreviewPanel& Build(SceneObject& parent);

    Handle<Button> PreviewCloseBtn;
    Handle<ScrollView> PreviewScrollRect;
    Handle<SceneObject> PreviewContentRTTrans;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

    void OnAllBlockReady();

private:
    SceneObject& CloseButtonRoot() const { return *PreviewCloseBtn->Object().Parent(); }
    Routine etorDelayClose();
    void ShowMap() const;

    bool _isStateAllBallReady = false;
    bool _isStateDelayCloseReady = false;
};

}  // namespace orvalin::screens
