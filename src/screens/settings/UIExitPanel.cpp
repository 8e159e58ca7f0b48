/*
 * Either answer closes the popup, and yes also asks the runtime to quit, one frame after the
 * closing.
 */
#include "screens/settings/UIExitPanel.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/scene/Runtime.hpp"

namespace orvalin::screens {

void UIExitPanel::OnCreate() {
    YesBtn->OnClick.Set([this] { OnClickYesBtn(); });
    NoBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIExitPanel::OnClickYesBtn() {
    Close();
    CallNextFrame([] { Runtime::Current().RequestQuit(); });
}

}  // namespace orvalin::screens
