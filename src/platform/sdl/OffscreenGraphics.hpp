#pragma once

#include "platform/sdl/SdlGraphics.hpp"

namespace orvalin::platform {

/// Real drawing without a window or a display. SDL's video starts only when something is uploaded or drawn.
class OffscreenGraphics final : public SdlGraphics {
public:
    explicit OffscreenGraphics(Vec2 size);
    ~OffscreenGraphics() override;

    /// Waits until all that has been asked for is drawn.
    void Finish();

private:
    struct Video;

    SDL_Renderer* Renderer() override;
    Rect ScreenArea() override { return {{0, 0}, _size}; }

    Vec2 _size;
    std::unique_ptr<Video> _video;
};

}  // namespace orvalin::platform
