#pragma once

#include <SDL.h>

#include <string_view>

#include "engine/io/Graphics.hpp"
#include "platform/Owner.hpp"

/// What the SDL back ends share. Only their sources include it.
namespace orvalin::platform::sdl {

using Surface = Owner<SDL_Surface, SDL_FreeSurface>;
using Window = Owner<SDL_Window, SDL_DestroyWindow>;
using Renderer = Owner<SDL_Renderer, SDL_DestroyRenderer>;

/// The layout of a `Bitmap`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;
inline constexpr int kBytesPerPixel = 4;

/// Keeps one of SDL's subsystems running. Throws `PlatformError`, beginning with `failure`, if it doesn't start.
class Subsystem {
public:
    Subsystem(Uint32 flag, std::string_view failure);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 _flag;
};

/// Throws `PlatformError` with SDL's reason after `failure`.
[[noreturn]] void Fail(std::string_view failure);

/// A surface for reading the bitmap's pixels, which must outlive it.
Surface View(const Bitmap& bitmap);

Bitmap BlankBitmap(int width, int height);

/// The best renderer that the window can have, which in the end is SDL's software renderer.
Renderer CreateRenderer(SDL_Window* window, Uint32 flags);

}  // namespace orvalin::platform::sdl
