#include "platform/sdl/Sdl.hpp"

#include <fmt/core.h>

#include "platform/PlatformError.hpp"

namespace orvalin::platform::sdl {

Subsystem::Subsystem(Uint32 flag, std::string_view failure) : _flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) Fail(failure);
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(_flag);
}

void Fail(std::string_view failure) {
    throw PlatformError(fmt::format("{} ({})", failure, SDL_GetError()));
}

Surface View(const Bitmap& bitmap) {
    // SDL has no read-only surface.
    void* const pixels = const_cast<std::uint8_t*>(bitmap.Pixels.data());
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width, bitmap.Height, kBytesPerPixel * 8,
                                                      bitmap.Width * kBytesPerPixel, kPixelFormat));
}

Bitmap BlankBitmap(int width, int height) {
    return {width, height, Bytes(static_cast<std::size_t>(width) * height * kBytesPerPixel)};
}

Renderer CreateRenderer(SDL_Window* window, Uint32 flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The game draws flat and never tests depth, yet SDL asks for a depth buffer by default, and a driver that draws
    // in software carries it through every frame. The renderer makes its window anew with these settings.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Renderer renderer(SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) Fail("Could not start drawing");
    return renderer;
}

}  // namespace orvalin::platform::sdl
