#include "platform/sdl/DesktopDevice.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "platform/sdl/DrawingEnvironment.hpp"

namespace orvalin::platform {

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

bool DesktopDevice::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool DesktopDevice::Launch(const std::string& url) {
    // The address is one argument of the opener; no shell ever reads it.
    std::string opener = "xdg-open";
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    // Without the variables set for the game's own drawing, which would hold a browser to a few threads.
    const std::vector<char*> environment = ChildEnvironment();
    pid_t child = 0;
    if (const int code = ::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environment.data())) {
        Log::Warning("Could not start {}: {}", opener, std::generic_category().message(code));
        return false;
    }
    // The opener may last as long as the browser that it starts.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace orvalin::platform
