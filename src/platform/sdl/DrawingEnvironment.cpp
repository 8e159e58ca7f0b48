/*
 * Adds variables for the drawing libraries to the game's environment and keeps a list of their
 * names, by which they are left out again for child programs.
 */
#include "platform/sdl/DrawingEnvironment.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace orvalin::platform {
namespace {

/// The names that the game set itself.
std::vector<std::string>& Added() {
    static std::vector<std::string> names;
    return names;
}

void SetUnlessSet(const char* name, const std::string& value) {
    // setenv also reports success when it leaves an existing value alone, so getenv has to tell
    // whether the name is the game's to record.
    if (std::getenv(name) || ::setenv(name, value.c_str(), 0) != 0) return;
    Added().emplace_back(name);
}

}  // namespace

void PrepareDrawingEnvironment(const std::string& identifier) {
    // hardware_concurrency gives 0 when the number is unknown, which becomes 1 thread; 4
    // processors give 4, and 16 give 6.
    const unsigned processors = std::max(std::thread::hardware_concurrency(), 1u);
    SetUnlessSet("LP_NUM_THREADS", std::to_string(std::min(processors, kMostSoftwareDrawingThreads)));
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) SetUnlessSet(name, identifier);
}

std::vector<char*> ChildEnvironment() {
    std::vector<char*> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (std::find(Added().begin(), Added().end(), name) == Added().end()) variables.push_back(*entry);
    }
    variables.push_back(nullptr);
    return variables;
}

}  // namespace orvalin::platform
