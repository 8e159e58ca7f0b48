#pragma once

#include "engine/ui/Toggle.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// The two agreements that a new player in Korea accepts before the first stage. They are in Korean, whatever the
/// player's language.
class UITermsPanel final : public framework::UIPopupPanel {
public:
    static UITermsPanel& Build(SceneObject& parent);

    Handle<Toggle> Yes1Toggle;
    Handle<Toggle> Yes2Toggle;
    Handle<framework::LocalizeTMText> Yes1Text;
    Handle<framework::LocalizeTMText> Yes2Text;
    Handle<framework::LocalizeTMText> Agreement1TexLoc;
    Handle<framework::LocalizeTMText> Agreement2TexLoc;
    Handle<SceneObject> Agreement1ContentRTTrans;
    Handle<SceneObject> Agreement2ContentRTTrans;

    void OnCreate() override;
    void Open() override;
    /// Refuses until both boxes are ticked. Then the first stage starts, and the popup is destroyed.
    bool Close() override;

private:
    void OnValueChangedYes(bool isOn);

    int _checkedCount = 0;
};

}  // namespace orvalin::screens
