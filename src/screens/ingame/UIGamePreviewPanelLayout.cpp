/*
 * Builds the preview's card with a scroll view in a dark well and a close button that starts
 * hidden.
 */
#include "screens/ingame/UIGamePreviewPanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

UIGamePreviewPanel& UIGamePreviewPanel::Build(SceneObject& parent) {
    /// The map's middle column lies this far right of the middle of the content.
    constexpr float kMapOffset = 70.4f;
    const auto [panel, card] = AddPopup<UIGamePreviewPanel>(parent, "UIGamePreviewPanel", {656, 820}, "PREVIEW_TITLE");
    SceneObject& well = AddBox(card, "Well", Fill(22, 104, 22, 28), kBackground).Object();
    // Scaled by 0.85, the view covers about 598 by 672, which fits the well's 612 by 688.
    panel.PreviewScrollRect =
        ScrollView::AddTo(AddNode(well, "PreviewScrollRect", Center(0, 0, 704, 790)).SetLocalScale(0.85f));
    panel.PreviewContentRTTrans = panel.PreviewScrollRect->Content().SetAnchoredPosition({-kMapOffset, 0});

    // Close and OnAllBlockReady reach this node as the button's parent and use its active state as
    // the permission to close. The button must therefore stay its direct child and not move to the
    // card.
    SceneObject& closeRoot = AddNode(card, "CloseRoot");
    closeRoot.SetActive(false);
    panel.PreviewCloseBtn = AddCloseButton(closeRoot);
    panel.PreviewCloseBtn->Object().Name = "PreviewCloseBtn";
    return panel;
}

}  // namespace orvalin::screens
