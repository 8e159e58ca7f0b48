#include "framework/windows/UITemplatePopup.hpp"

namespace orvalin::framework {

void UITemplatePopup::Open(const std::function<void(UITemplatePopup&)>& initAction) {
    if (!initAction) {
        Log::Error("if(null == initAction)");
        Close();
        return;
    }
    UIPopup::Open();
    initAction(*this);
}

}  // namespace orvalin::framework
