/*
 * Builds the terms popup: one tall card with two scrolling agreements, each followed by its check
 * box and caption. The agreements and captions are created without a key, because
 * UITermsPanel::Open sets them in Korean. The scroll contents are stored too, since their height
 * is fitted to the text at that time.
 */
#include "screens/firstrun/UITermsPanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/ScrollArea.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/kit/Toggles.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

// Shared by the hint, the wells and the check boxes. On a card 660 wide it leaves 32 at each side.
constexpr float kContentWidth = 596;

/// Returns the text, whose parent is the content of its scroll view.
framework::LocalizeTMText& AddAgreement(SceneObject& card, std::string name, float down) {
    SceneObject& well = AddBox(card, "Well", Top(0, down, kContentWidth, 380), kBackground, Corner::Large).Object();
    const ScrollView& view = AddScrollArea(well, name + "View", Fill(4, 16, 4, 16), kBackground);
    auto& text = AddText(view.Content(), std::move(name), {}, Fill(20, 0, 24, 0), {22, kText, TextAlign::Left, true});
    // Keeps the first line at the top, so the padding that FitToText adds to the height falls
    // below the text.
    text.Object().Get<Label>()->Vertical = VerticalAlign::Top;
    return text;
}

framework::LocalizeTMText& AddCaption(Toggle& box, std::string name) {
    return AddText(FaceOf(box), std::move(name), {}, Fill(76, 0, 0, 0), {28, kText, TextAlign::Left});
}

}  // namespace

UITermsPanel& UITermsPanel::Build(SceneObject& parent) {
    // Opaque, since nothing has been set up behind it yet.
    SceneObject& root = AddPopupRoot(parent, "UITermsPanel", /*veilAlpha=*/1);
    auto& panel = root.Add<UITermsPanel>();
    SceneObject& card = AddCard(root, {660, 1140}, "TERMS_TITLE");
    AddText(card, "Hint", "TERMS_HINT", Top(0, 114, kContentWidth, 40), kNoteStyle);

    // Read as distances to the middle, 342 with a height of 380 ends at 532, and the check box at
    // 582 with a height of 76 begins at 544, a gap of 12. Moving one means moving those below it.
    panel.Agreement1TexLoc = AddAgreement(card, "Agreement1TexLoc", 342);
    panel.Agreement1ContentRTTrans = panel.Agreement1TexLoc->Object().Parent();
    panel.Yes1Toggle = AddCheckBox(card, "Yes1Toggle", Top(0, 582, kContentWidth, 76));
    panel.Yes1Text = AddCaption(*panel.Yes1Toggle, "Yes1Text");

    panel.Agreement2TexLoc = AddAgreement(card, "Agreement2TexLoc", 830);
    panel.Agreement2ContentRTTrans = panel.Agreement2TexLoc->Object().Parent();
    panel.Yes2Toggle = AddCheckBox(card, "Yes2Toggle", Top(0, 1070, kContentWidth, 76));
    panel.Yes2Text = AddCaption(*panel.Yes2Toggle, "Yes2Text");
    return panel;
}

}  // namespace orvalin::screens
