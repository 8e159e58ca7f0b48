/*
 * Reads back, resizes and covers the current OpenGL window through Xlib, on the connection that
 * SDL itself uses. The constructor takes the display and window from SDL and owns neither; only
 * the covering window belongs to this class. Resize and Cover end with a sync, so the server has
 * carried them out when they return, while Capture starts with one, so that drawing already sent
 * is in the picture.
 */
#include "ShownWindow.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <utility>

namespace orvalin {

struct ShownWindow::Handles {
    Display* TheDisplay = nullptr;
    Window TheWindow = 0;
    Window TheCover = 0;
};

ShownWindow::ShownWindow() : _handles(std::make_unique<Handles>()) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the structure's layout, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("No window of OpenGL's on X11");
    }
    _handles->TheDisplay = info.info.x11.display;
    _handles->TheWindow = info.info.x11.window;
}

ShownWindow::~ShownWindow() {
    // Syncs even when there is no cover, so SDL's connection must still be open here.
    Cover(false);
}

Picture ShownWindow::Capture() {
    Display* const display = _handles->TheDisplay;
    XSync(display, False);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, _handles->TheWindow, &attributes);
    XImage* const image = XGetImage(display, _handles->TheWindow, 0, 0, static_cast<unsigned>(attributes.width),
                                    static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("Could not read the window");
    Picture picture{attributes.width, attributes.height, {}};
    picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // The shifts and casts take red from bits 16 to 23, green from 8 to 15 and blue from 0
            // to 7: 0x336699 gives 0x33, 0x66 and 0x99.
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.Pixels.push_back({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                      static_cast<std::uint8_t>(pixel)});
        }
    }
    XDestroyImage(image);
    return picture;
}

void ShownWindow::Resize(int width, int height) {
    XResizeWindow(_handles->TheDisplay, _handles->TheWindow, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    XSync(_handles->TheDisplay, False);
}

void ShownWindow::Cover(bool isCovered) {
    Display* const display = _handles->TheDisplay;
    if (!isCovered && _handles->TheCover) {
        XDestroyWindow(display, std::exchange(_handles->TheCover, 0));
    } else if (isCovered && !_handles->TheCover) {
        XSetWindowAttributes attributes{};
        // Keeps a window manager from moving or framing the cover, which lands at (100, 200) of
        // the root window, not of the game's.
        attributes.override_redirect = True;
        attributes.background_pixel = 0xFFFFFF;
        _handles->TheCover = XCreateWindow(display, DefaultRootWindow(display), 100, 200, 300, 400, 0, CopyFromParent,
                                           InputOutput, nullptr, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display, _handles->TheCover);
    }
    XSync(display, False);
}

}  // namespace orvalin
