#pragma once

#include <string>

#include "platform/sdl/SdlGraphics.hpp"

namespace orvalin::platform {

struct WindowPlan {
    std::string Title;
    Vec2 ScreenSize{0, 0};
    /// Otherwise it opens at the screen's size, or smaller where the desktop has no room for that.
    bool OpensAsLargeAsFits = true;
};

/// The resizable window that shows the screen, letterboxed and at the display's own resolution.
class GameWindow final : public SdlGraphics {
public:
    /// Throws `PlatformError` when there is no display. `PrepareDrawingEnvironment` must have run before.
    explicit GameWindow(const WindowPlan& plan);
    ~GameWindow() override;

    /// Shown from the first frame on.
    void SetIcon(ByteView pictureFile);

    /// Shows what has been drawn. A frame that is the same as the one shown is left out, unless the window has lost its
    /// picture; returns whether it was shown. It is drawn again only where it changed while the window is known to
    /// keep its picture: by the buffer's age where the driver tells it, else by a proof at the first frame, at a new
    /// size and after a loss.
    bool Present(bool isOutputLost = false);

    /// In the units of the mouse's positions, which on a high-DPI display are larger than pixels.
    Vec2 Size() const;
    Vec2 ScreenSize() const { return _screenSize; }

    /// From those units to screen pixels.
    Vec2 ToScreen(Vec2 windowPoint) const;

private:
    struct Video;

    SDL_Renderer* Renderer() override;
    Rect ScreenArea() override;
    void ShowIcon();

    Vec2 _screenSize;
    std::unique_ptr<Video> _video;
};

}  // namespace orvalin::platform
