#include "platform/sdl/GameWindow.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.hpp"
#include "platform/PlatformError.hpp"
#include "platform/desktop/Variable.hpp"
#include "platform/sdl/Letterbox.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/sdl/Sdl.hpp"
#include "platform/sdl/SoftwareDriver.hpp"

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
    if (!plan.OpensAsLargeAsFits || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return plan.ScreenSize;
    return Letterbox(plan.ScreenSize, Vec2(desktop.w, desktop.h) - kFrameAllowance).Size();
}

/// On X11, Mesa's software drivers draw into a picture that stays as it was after it is shown, so that a frame need
/// only draw again what changed. A GPU's driver, or a Wayland compositor, may take turns among pictures, so there every
/// frame is drawn whole.
bool KeepsPicture(SDL_Renderer* renderer) {
    const char* const video = SDL_GetCurrentVideoDriver();
    if (!video || std::string_view(video) != "x11") return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kRendererName = 0x1F01;
    const unsigned char* const name = getString ? getString(kRendererName) : nullptr;
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    return text.starts_with("llvmpipe") || text.starts_with("softpipe");
}

}  // namespace

struct GameWindow::Video {
    sdl::Subsystem Subsystem{SDL_INIT_VIDEO, kNoDisplay};
    sdl::Window Window;
    sdl::Renderer Renderer;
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
    HoldFrames(KeepsPicture(renderer));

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
    if (!ShowFrame(isOutputLost)) return false;
    SDL_RenderPresent(_video->Renderer.get());
    if (std::exchange(_video->HasPresented, true)) return true;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_video->Renderer.get(), &info);
    Log::Info("The first frame shows, drawn with {} on {}; {}", info.name, SDL_GetCurrentVideoDriver(),
              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? "in step with the display" : "at the game's own pace");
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
