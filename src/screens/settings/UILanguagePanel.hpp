#pragma once

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayout.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// A button for each language, named in that language. A choice takes effect at once, and leaves the picker open.
class UILanguagePanel final : public framework::UIPopupPanel {
public:
    static UILanguagePanel& Build(SceneObject& parent);

    /// The part of a language's button that shows while it is the player's.
    static constexpr char kChosenMark[] = "Chosen";

    /// Holds a button, its localized text and the chosen mark.
    Template LanguageTemplate;
    Handle<Button> CloseBtn;
    Handle<GridLayout> TheGridLayoutGroup;

    void OnCreate() override;
    void Open() override;

private:
    void MarkChosenLanguage() const;
    Routine etorArrangeOnce() const;
};

}  // namespace orvalin::screens
