/*
 * Puts the popup on the stack before the caller's setup runs, so that the setup can already close
 * it.
 */
#include "framework/windows/UITemplatePopup.hpp"

namespace orvalin::framework {

void UITemplatePopup::Open(const std::function<void(UITemplatePopup&)>& initAction) {
    UIPopup::Open();
    if (!initAction) {
        Log::Error("if(null == initAction)");
        Close();
        return;
    }
    initAction(*this);
}

}  // namespace orvalin::framework
