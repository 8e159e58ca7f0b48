/*
 * Fills a grid with one cell for each language and marks the one in use. Cells are created at the
 * first opening and reused later by their position, so the order of LanguageByKeyword has to match
 * the order of the children. A press saves the language and moves the mark, and the popup stays
 * open.
 */
#include "screens/settings/UILanguagePanel.hpp"

#include "data/save/UserData.hpp"
#include "data/tables/LocalizationKeywordMapper.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "screens/MainMenu.hpp"
#include "screens/kit/Buttons.hpp"

namespace orvalin::screens {

using framework::LocalizeTMText;

void UILanguagePanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UILanguagePanel::Open() {
    UIPopupPanel::Open();

    SceneObject& grid = TheGridLayoutGroup->Object();
    std::size_t index = 0;
    for (const auto& [keyword, language] : data::LocalizationKeywordMapper::LanguageByKeyword) {
        SceneObject& cell = index < grid.ChildCount() ? grid.Child(index) : grid.Instantiate(LanguageTemplate, keyword);
        ++index;

        LocalizeTMText& name = *cell.GetInChildren<LocalizeTMText>();
        // Shows the name in its own language, whichever is chosen. MarkChosenLanguage also reads
        // this value to tell the cells apart.
        name.ForceLanguage = language;
        name.OnLanguageChange();
        cell.GetInChildren<Button>()->OnClick.Set([this, chosen = language] {
            data::UserData::Instance().SetLastLanguage(chosen);
            // The counter behind is grouped as the language before grouped it.
            MainMenu::Instance().OnForceCurrencyGold();
            MarkChosenLanguage();
        });
    }
    MarkChosenLanguage();
    StartRoutine(etorArrangeOnce());
}

void UILanguagePanel::MarkChosenLanguage() const {
    const framework::SystemLanguage chosen = data::UserData::Instance().LastLanguage();
    const SceneObject& grid = TheGridLayoutGroup->Object();
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        const SceneObject& cell = grid.Child(i);
        const bool isChosen = cell.GetInChildren<LocalizeTMText>()->ForceLanguage == chosen;
        kit::FaceOf(*cell.GetInChildren<Button>()).Find(kChosenMark)->SetActive(isChosen);
    }
}

Routine UILanguagePanel::etorArrangeOnce() const {
    // The layout is switched on a frame after the opening, when the cells are there, and off again
    // a frame later, once it has arranged them.
    co_await NextFrame();
    TheGridLayoutGroup->SetEnabled(true);
    co_await NextFrame();
    TheGridLayoutGroup->SetEnabled(false);
}

}  // namespace orvalin::screens
