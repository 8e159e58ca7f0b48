#pragma once

#include "platform/sdl/SdlGraphics.hpp"

namespace orvalin::platform {

/// How the pictures are drawn: as a GPU would, through Mesa's software driver, or by SDL's own renderer, which needs
/// a fraction of the memory but samples the nearest pixel. `SDL_RENDER_DRIVER` in the environment overrides either.
enum class OffscreenDrawing { Filtered, Light };

/// Real drawing without a window or a display. SDL's video starts only when something is uploaded or drawn.
class OffscreenGraphics final : public SdlGraphics {
public:
    explicit OffscreenGraphics(Vec2 size, OffscreenDrawing drawing = OffscreenDrawing::Filtered);
    ~OffscreenGraphics() override;

    /// Waits until all that has been asked for is drawn.
    void Finish();

private:
    struct Video;

    SDL_Renderer* Renderer() override;
    Rect ScreenArea() override { return {{0, 0}, _size}; }

    Vec2 _size;
    OffscreenDrawing _drawing;
    std::unique_ptr<Video> _video;
};

}  // namespace orvalin::platform
