/*
 * Opens a link or copies it with a text, and turns failures into toasts, with a separate one for
 * an empty address.
 */
#include "screens/feedback/Links.hpp"

#include "engine/io/Device.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"

namespace orvalin::screens {
namespace {

void Toast(const char* key) {
    MainMenu::Instance().ShowNotifyLocKey(key);
}

}  // namespace

void OpenLink(const std::string& url) {
    if (url.empty()) return Toast("LINK_NOT_SET");
    if (!Device::Instance().OpenUrl(url)) Toast("LINK_FAILED");
}

void ShareLink(const std::string& text, const std::string& url) {
    if (url.empty()) return Toast("LINK_NOT_SET");
    // The address check comes first, so a refused address leaves the clipboard as it was.
    const bool isCopied = Device::IsWebAddress(url) && Device::Instance().CopyToClipboard(text + "\n" + url);
    Toast(isCopied ? "LINK_COPIED" : "LINK_FAILED");
}

}  // namespace orvalin::screens
