#include "platform/sdl/DesktopMessageBox.hpp"

#include <SDL.h>

#include "platform/desktop/Variable.hpp"

namespace orvalin::platform {

bool DesktopMessageBox::Show(const std::string& title, const std::string& text) {
    // Without a display SDL would still try each of its ways in turn, one of them through another program.
    if (Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty()) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace orvalin::platform
