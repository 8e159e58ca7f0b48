#pragma once

#include <array>

#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Stops the game's time for as long as it is open.
class UIGamePausePopupPanel final : public framework::UIPopupPanel {
public:
    static UIGamePausePopupPanel& Build(SceneObject& parent);

    /// The first shows while the effects are on, the second while they are off.
    std::array<Handle<Image>, 2> SFXIconOnOff;
    Handle<Toggle> SFXToggle;
    Handle<SceneObject> StageStaticText;
    Handle<Label> StageText;
    Handle<Button> GotoMainBtn;
    Handle<Button> RetryBtn;
    Handle<Button> ResumeBtn;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

private:
    void Update(float delta) override;
    void LateUpdate(float delta) override;
    void OnToggleSFX(bool isOn) const;
    void OnClickRetryBtn();
    void OnClickGotoMainBtn();
    /// Closes without bringing back the speed of the abandoned volley.
    void CloseAtNormalSpeed();

    float _storedTimeScale = 1;
};

}  // namespace orvalin::screens
