#pragma once

#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Pages that explain the game items, or the skill.
class UIGameItemHelpPanel final : public framework::UIPopupPanel {
public:
    static UIGameItemHelpPanel& BuildItemHelp(SceneObject& parent);
    static UIGameItemHelpPanel& BuildSkillHelp(SceneObject& parent);

    /// The last page.
    int EndIndex = 3;
    /// Turns the page, and closes after the last.
    Handle<Button> CloseBtn;
    Handle<framework::LocalizeTMText> CloseBtnText;
    std::vector<Handle<SceneObject>> ContentRoots;
    /// The veil, which may be given a texture for as long as the pages are open.
    Handle<Image> FilterRawImage;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

private:
    void OnClickNextBtn();
    void ShowPage() const;

    int _index = 0;
};

}  // namespace orvalin::screens
