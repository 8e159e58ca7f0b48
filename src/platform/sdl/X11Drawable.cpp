/*
 * Asks the X server for a window's size and GLX for the age of its back buffer, without going
 * through SDL's events. Of takes the display and window from SDL and looks up the GLX functions
 * once; the other methods only use those handles. An OpenGL context must already be current when
 * Of runs, or BackBufferAge gives nothing for the life of the object.
 */
#include "platform/sdl/X11Drawable.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

namespace orvalin::platform {
namespace {

using GlxDrawable = unsigned long;
using QueryExtensions = const char* (*)(Display*, int);
using CurrentDrawable = GlxDrawable (*)();
using QueryDrawable = void (*)(Display*, GlxDrawable, int, unsigned*);

constexpr int kBackBufferAge = 0x20F4;

// Compares whole names between spaces, so a longer name that merely begins with the wanted one
// doesn't match. A null list has no names.
bool HasExtension(const char* list, std::string_view name) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        // The last name has no space after it; the limit keeps the step from passing the end of
        // the view.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

struct X11Drawable::Handles {
    Display* TheDisplay = nullptr;
    Window TheWindow = 0;
    /// Only where the driver offers the buffer's age.
    CurrentDrawable GetDrawable = nullptr;
    QueryDrawable Query = nullptr;
};

std::unique_ptr<X11Drawable> X11Drawable::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to learn which layout the caller was built with, so it
    // must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->TheDisplay = info.info.x11.display;
    handles->TheWindow = info.info.x11.window;
    const auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (SDL_GL_GetCurrentContext() && extensions &&
        HasExtension(extensions(handles->TheDisplay, DefaultScreen(handles->TheDisplay)), "GLX_EXT_buffer_age")) {
        handles->GetDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        handles->Query = reinterpret_cast<QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    }
    return std::unique_ptr<X11Drawable>(new X11Drawable(std::move(handles)));
}

X11Drawable::X11Drawable(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

X11Drawable::~X11Drawable() = default;

std::optional<glm::ivec2> X11Drawable::Size() const {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(_handles->TheDisplay, _handles->TheWindow, &root, &x, &y, &width, &height, &border, &depth)) {
        return std::nullopt;
    }
    return glm::ivec2(width, height);
}

std::optional<int> X11Drawable::BackBufferAge() const {
    if (!_handles->GetDrawable || !_handles->Query) return std::nullopt;
    const GlxDrawable drawable = _handles->GetDrawable();
    // No drawable is current on this thread, so there is nothing to ask about.
    if (!drawable) return std::nullopt;
    unsigned age = 0;
    _handles->Query(_handles->TheDisplay, drawable, kBackBufferAge, &age);
    return static_cast<int>(age);
}

}  // namespace orvalin::platform
