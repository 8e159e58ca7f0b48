/*
 * Decides whether SDL's drawing ends up on the processor, by handing the SDL renderer's name and
 * the OpenGL renderer string of the current context to one test by name.
 */
#include "platform/sdl/SoftwareDriver.hpp"

#include <SDL.h>

namespace orvalin::platform {

bool IsSoftwareDriver(std::string_view renderer, std::string_view glRenderer) {
    if (renderer == "software") return true;
    if (!renderer.starts_with("opengl")) return false;
    return glRenderer.starts_with("llvmpipe") || glRenderer.starts_with("softpipe");
}

bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that can't be queried counts as software.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kRendererName = 0x1F01;
    const unsigned char* const name = getString && SDL_GL_GetCurrentContext() ? getString(kRendererName) : nullptr;
    return IsSoftwareDriver(info.name, name ? reinterpret_cast<const char*>(name) : "");
}

}  // namespace orvalin::platform
