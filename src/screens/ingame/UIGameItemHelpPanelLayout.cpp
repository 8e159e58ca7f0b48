/*
 * Builds the two help popups from the same parts: AddHelp makes the card and its button, and each
 * AddPage call adds a page and returns the frame that a scene from HelpScenes then fills. The page
 * count is given to AddHelp up front, because every page draws a dot for each page, including
 * those not added yet. It therefore has to match the number of AddPage calls.
 */
#include "data/tables/DataManager.hpp"
#include "screens/GameItems.hpp"
#include "screens/ingame/HelpScenes.hpp"
#include "screens/ingame/UIGameItemHelpPanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/IconRow.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{640, 790};

/// A name with "Tutorial" in it holds off the automatic pause.
PopupParts<UIGameItemHelpPanel> AddHelp(SceneObject& parent, std::string name, std::string captionKey, int pageCount) {
    const auto parts = AddPopup<UIGameItemHelpPanel>(parent, std::move(name), kCardSize);
    UIGameItemHelpPanel& panel = parts.Panel;
    AddText(parts.Card, "Caption", std::move(captionKey), Top(0, 46, 540, 36), {25, kDim});
    // Has to be set before the first AddPage, which works out the number of dots from it.
    panel.EndIndex = pageCount - 1;
    panel.FilterRawImage = panel.Object().Find("Veil")->Get<Image>();
    // Made without a text, as ShowPage chooses the key each time a page is shown.
    panel.CloseBtn = AddTextButton(parts.Card, "CloseBtn", {}, Bottom(0, 86, kCardSize.x - 68, 104));
    panel.CloseBtnText = panel.CloseBtn->Object().GetInChildren<framework::LocalizeTMText>();
    return parts;
}

/// Adds the next page, and returns the frame for its picture.
SceneObject& AddPage(const PopupParts<UIGameItemHelpPanel>& help, std::string_view icon, std::string titleKey,
                     std::string textKey) {
    SceneObject& page = AddNode(help.Card, "Page");
    SceneObject& heading = AddNode(page, "Heading", Top(0, 116, 560, 76));
    Label& title = *AddText(heading, "Title", std::move(titleKey), Fill(), {46}).Object().Get<Label>();
    IconRow::AddTo(heading, icon, title);
    AddText(page, "Text", std::move(textKey), Top(0, 520, 550, 130), kBodyStyle);

    const int pageCount = help.Panel.EndIndex + 1;
    for (int dot = 0; dot < pageCount; ++dot) {
        // The pages added so far give this page's index: for the third page the size is still 2,
        // so dot 2 is the bright one. Adding the page to ContentRoots before this loop would light
        // the wrong dot.
        const bool isThisPage = dot == std::ssize(help.Panel.ContentRoots);
        AddImage(page, "Dot", "ui/circle", Bottom(Spread(dot, pageCount, 28), 172, 14, 14), isThisPage ? kText : kLine);
    }
    help.Panel.ContentRoots.emplace_back(page);
    return AddNode(page, "Scene", Top(0, 308, kHelpSceneSize.x, kHelpSceneSize.y));
}

}  // namespace

UIGameItemHelpPanel& UIGameItemHelpPanel::BuildItemHelp(SceneObject& parent) {
    const auto help = AddHelp(parent, "UIGameItemHelpPanel_ItemTutorial", "ITEM_HELP_CAPTION", kGameItemCount);
    for (int index = 0; index < kGameItemCount; ++index) {
        // One index picks the item's texts and icon as well as its scene, so the scenes must keep
        // the order of GameItemID.
        const data::ItemData& item = data::DataManager::Instance().RawItemDataCollection.At(GameItemID(index));
        AddItemScene(AddPage(help, item.SpritePath, "ITEM_NAME_" + item.ID, "ITEM_HELP_" + item.ID), index);
    }
    return help.Panel;
}

UIGameItemHelpPanel& UIGameItemHelpPanel::BuildSkillHelp(SceneObject& parent) {
    const auto help = AddHelp(parent, "UIGameItemHelpPanel_SkillTutorial", "SKILL_HELP_CAPTION", 2);
    AddManaScene(AddPage(help, "pictures/mana", "SKILL_MANA_NAME", "SKILL_MANA_HELP"));
    AddImpactScene(AddPage(help, "pictures/mana", "SKILL_IMPACT_NAME", "SKILL_IMPACT_HELP"));
    return help.Panel;
}

}  // namespace orvalin::screens
