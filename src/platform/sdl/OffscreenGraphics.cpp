#include "platform/sdl/OffscreenGraphics.hpp"

#include "platform/sdl/Sdl.hpp"

namespace orvalin::platform {

struct OffscreenGraphics::Video {
    sdl::Subsystem Subsystem{SDL_INIT_VIDEO, "Could not start drawing without a window"};
    sdl::Window Window;
    sdl::Renderer Renderer;
};

OffscreenGraphics::OffscreenGraphics(Vec2 size, OffscreenDrawing drawing) : _size(size), _drawing(drawing) {}
OffscreenGraphics::~OffscreenGraphics() = default;

void OffscreenGraphics::Finish() {
    // SDL has no call for it, but reading a pixel has to wait.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(Renderer(), &corner, sdl::kPixelFormat, &pixel, sizeof pixel);
}

SDL_Renderer* OffscreenGraphics::Renderer() {
    if (_video) return _video->Renderer.get();

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Mesa's software driver gives the same picture on every machine.
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", SDL_FALSE);
    // At the normal priority, so that the environment still decides.
    if (_drawing == OffscreenDrawing::Light) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    } else {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    // If SDL's own renderer is asked for after all, it must not load Mesa just to show its picture to nobody.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    auto video = std::make_unique<Video>();
    video->Window.reset(
        SDL_CreateWindow("", 0, 0, static_cast<int>(_size.x), static_cast<int>(_size.y), SDL_WINDOW_HIDDEN));
    if (!video->Window) sdl::Fail("Could not create a surface to draw on");
    video->Renderer = sdl::CreateRenderer(video->Window.get(), 0);
    _video = std::move(video);
    return _video->Renderer.get();
}

}  // namespace orvalin::platform
