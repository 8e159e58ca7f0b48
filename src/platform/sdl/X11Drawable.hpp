#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

struct SDL_Window;

namespace orvalin::platform {

/// A window on X11 as the X server and its OpenGL driver see it, which may be ahead of the events that SDL has read.
class X11Drawable {
public:
    /// Nothing when the window is not on X11.
    static std::unique_ptr<X11Drawable> Of(SDL_Window* window);
    ~X11Drawable();

    /// The window's size in pixels at present, asked of the X server.
    std::optional<glm::ivec2> Size() const;

    /// How many frames ago the back buffer was drawn, 0 when never; nothing unless the driver can tell. Asked of the
    /// current OpenGL context, which must be the window's.
    std::optional<int> BackBufferAge() const;

private:
    struct Handles;

    explicit X11Drawable(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

}  // namespace orvalin::platform
