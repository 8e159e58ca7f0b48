#include "platform/sdl/GameWindow.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.hpp"
#include "platform/PlatformError.hpp"
#include "platform/desktop/Variable.hpp"
#include "platform/sdl/Letterbox.hpp"
#include "platform/sdl/OpeningSize.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/sdl/PictureProof.hpp"
#include "platform/sdl/Sdl.hpp"
#include "platform/sdl/SoftwareDriver.hpp"
#include "platform/sdl/X11Drawable.hpp"

namespace orvalin::platform {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on; start the game from a desktop session";

/// Room for the title bar and the frame, whose sizes are unknown until the window shows.
constexpr Vec2 kFrameAllowance{16, 80};
constexpr Vec2 kSmallestRoom{320, 320};
constexpr int kMaxIconSide = 1024;

/// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseVideoDriver() {
    if (!Variable("SDL_VIDEODRIVER").empty()) return;
    const bool hasX11 = !Variable("DISPLAY").empty();
    const bool hasWayland = !Variable("WAYLAND_DISPLAY").empty();
    if (!hasX11 && !hasWayland) throw PlatformError(kNoDisplay);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : "x11,wayland");
}

void SetHints(const WindowPlan& plan) {
    SDL_SetHint(SDL_HINT_APP_NAME, plan.Title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

Vec2 OpeningSize(const WindowPlan& plan) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return plan.ScreenSize;
    return platform::OpeningSize(plan.ScreenSize, Vec2(desktop.w, desktop.h) - kFrameAllowance,
                                 plan.OpensAsLargeAsFits);
}

/// Where it is on X11 and drawn with OpenGL, whether the window keeps its picture can be asked or proven.
std::unique_ptr<X11Drawable> ProvableDrawable(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return nullptr;
    return X11Drawable::Of(window);
}

}  // namespace

struct GameWindow::Video {
    sdl::Subsystem Subsystem{SDL_INIT_VIDEO, kNoDisplay};
    sdl::Window Window;
    sdl::Renderer Renderer;
    /// Only where a kept picture can be proven.
    std::unique_ptr<X11Drawable> Drawable;
    /// The drawable's size while the last frame was drawn, if it stayed the same; at another, a frame is drawn whole.
    std::optional<glm::ivec2> WholeSize;
    /// The picture was seen to stay after it was shown, and the output has not been made anew since.
    bool IsProven = false;
    bool HasPresented = false;
    /// Until the first frame shows, which has no need of it.
    Bytes IconFile;
};

GameWindow::GameWindow(const WindowPlan& plan) : _screenSize(plan.ScreenSize) {
    ChooseVideoDriver();
    SetHints(plan);
    _video = std::make_unique<Video>();
    // Keys must not go to an input method.
    SDL_StopTextInput();

    const glm::ivec2 size = OpeningSize(plan);
    _video->Window.reset(SDL_CreateWindow(plan.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_video->Window) sdl::Fail("Could not open a window");
    // Making the renderer may make the window anew, so it stays hidden until then. A GPU shows each frame in step
    // with the display's refresh, so that none is dropped or torn; the main loop holds them to the game's rate too.
    _video->Renderer = sdl::CreateRenderer(_video->Window.get(), SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* const renderer = _video->Renderer.get();
    if (DrawsInSoftware(renderer)) SDL_RenderSetVSync(renderer, 0);
    _video->Drawable = ProvableDrawable(_video->Window.get(), renderer);
    HoldFrames();

    const glm::ivec2 smallest = Letterbox(_screenSize, kSmallestRoom).Size();
    SDL_SetWindowMinimumSize(_video->Window.get(), std::min(smallest.x, size.x), std::min(smallest.y, size.y));
    SDL_ShowWindow(_video->Window.get());
}

GameWindow::~GameWindow() = default;

void GameWindow::SetIcon(ByteView pictureFile) {
    _video->IconFile.assign(pictureFile.begin(), pictureFile.end());
    if (_video->HasPresented) ShowIcon();
}

void GameWindow::ShowIcon() {
    if (const std::optional<Bitmap> icon = DecodePicture(std::exchange(_video->IconFile, {}), kMaxIconSide)) {
        SDL_SetWindowIcon(_video->Window.get(), sdl::View(*icon).get());
    }
}

bool GameWindow::Present(bool isOutputLost) {
    Video& video = *_video;
    SDL_Renderer* const renderer = video.Renderer.get();
    // The X server may resize the window before the game has read of it, and the driver then draws into new, empty
    // buffers: so the size is asked each frame, and again once the frame is drawn.
    const std::optional<glm::ivec2> size = video.Drawable ? video.Drawable->Size() : std::nullopt;
    const std::optional<int> age = video.Drawable ? video.Drawable->BackBufferAge() : std::nullopt;
    const bool isNew = isOutputLost || !video.HasPresented || size != video.WholeSize;
    if (isNew) video.IsProven = false;
    SetKeepsPicture(age ? *age == 1 : video.IsProven);
    if (!ShowFrame(isNew)) return false;
    const auto isResized = [&] {
        // The driver takes the size as it starts to draw.
        SDL_RenderFlush(renderer);
        return video.Drawable && video.Drawable->Size() != size;
    };
    // Resized while it was drawn, the frame may lie in buffers of either size: it is drawn whole again, and so is the
    // next one.
    bool isSettled = !isResized();
    if (!isSettled && !isNew) RedrawWhole();

    const auto present = [renderer] { SDL_RenderPresent(renderer); };
    if (isNew && video.Drawable && !age) {
        video.IsProven = ProvePictureKept(renderer, present);
        // The proof draws and shows more than once, over which the size may change too.
        isSettled = isSettled && !isResized();
        if (!video.IsProven || !isSettled) {
            RedrawWhole();
            present();
        }
        video.IsProven = video.IsProven && isSettled;
    } else {
        present();
    }
    video.WholeSize = isSettled ? size : std::nullopt;
    if (std::exchange(video.HasPresented, true)) return true;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info("The first frame shows, drawn with {} on {}; {}; {}", info.name, SDL_GetCurrentVideoDriver(),
              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? "in step with the display" : "at the game's own pace",
              age              ? fmt::format("the picture is {} frames old", *age)
              : video.IsProven ? "the picture is kept"
                               : "the picture is drawn whole");
    ShowIcon();
    return true;
}

Vec2 GameWindow::Size() const {
    glm::ivec2 size{1, 1};
    SDL_GetWindowSize(_video->Window.get(), &size.x, &size.y);
    return size;
}

Vec2 GameWindow::ToScreen(Vec2 windowPoint) const {
    const Rect area = Letterbox(_screenSize, Size());
    return (windowPoint - area.Min) / area.Size() * _screenSize;
}

SDL_Renderer* GameWindow::Renderer() {
    return _video->Renderer.get();
}

Rect GameWindow::ScreenArea() {
    glm::ivec2 pixels{1, 1};
    SDL_GetWindowSizeInPixels(_video->Window.get(), &pixels.x, &pixels.y);
    return Letterbox(_screenSize, pixels);
}

}  // namespace orvalin::platform
