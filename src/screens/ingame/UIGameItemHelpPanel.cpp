/*
 * Leads through the pages with a single button, starting again from the first at each opening.
 * With an EndIndex of 3, three presses turn the page and the fourth closes the panel; the button's
 * text changes on reaching the last page.
 */
#include "screens/ingame/UIGameItemHelpPanel.hpp"

#include "engine/scene/SceneObject.hpp"

namespace orvalin::screens {

void UIGameItemHelpPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { OnClickNextBtn(); });
    UIPopupPanel::OnCreate();
}

void UIGameItemHelpPanel::Open() {
    UIPopupPanel::Open();
    _index = 0;
    ShowPage();
}

bool UIGameItemHelpPanel::Close() {
    FilterRawImage->RawTexture.reset();
    return UIPopupPanel::Close();
}

void UIGameItemHelpPanel::OnClickNextBtn() {
    if (++_index > EndIndex) {
        Close();
    } else {
        ShowPage();
    }
}

void UIGameItemHelpPanel::ShowPage() const {
    for (int page = 0; page < std::ssize(ContentRoots); ++page) ContentRoots[page]->SetActive(page == _index);
    CloseBtnText->ForceKeyChange(_index < EndIndex ? "HELP_NEXT" : "HELP_DONE");
}

}  // namespace orvalin::screens
