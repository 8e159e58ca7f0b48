#pragma once

#include <string_view>

struct SDL_Renderer;

namespace orvalin::platform {

/// Whether a renderer of that name, whose OpenGL driver, if any, has that name, draws with the processor: SDL's own,
/// or Mesa's llvmpipe or softpipe. Such a driver is held to the game's rate by the main loop alone, since waiting for
/// a display's refresh that no GPU gives held Xvfb to 60 to 64 frames a second.
bool IsSoftwareDriver(std::string_view renderer, std::string_view glRenderer);

/// The same, of a renderer that exists; its OpenGL context, if it has one, must be current.
bool DrawsInSoftware(SDL_Renderer* renderer);

}  // namespace orvalin::platform
