#pragma once

#include <string>

/// Both say in a toast when there is no usable address.
namespace orvalin::screens {

/// Opens an http or https address in the system's browser.
void OpenLink(const std::string& url);

/// Copies the text and the address to the clipboard, and says so.
void ShareLink(const std::string& text, const std::string& url);

}  // namespace orvalin::screens
