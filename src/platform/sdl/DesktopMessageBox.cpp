#include "platform/sdl/DesktopMessageBox.hpp"

#include <SDL.h>

#include "platform/desktop/Variable.hpp"

namespace orvalin::platform {

bool DesktopMessageBox::Show(const std::string& title, const std::string& text) {
    // Without a display SDL would still try each of its ways in turn, one of them through another program.
    if (Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty()) return false;
    // SDL's box does not wrap its text: a sentence a line keeps it narrower than most screens.
    std::string shown = text;
    for (std::size_t at = shown.find(". "); at != std::string::npos; at = shown.find(". ", at)) shown[++at] = '\n';
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), shown.c_str(), nullptr) == 0;
}

}  // namespace orvalin::platform
