/*
 * Puts a program's body between the parsing of its options and a single place where failures are
 * reported. The shorter overload supplies the desktop's message box and leaves the work to the
 * longer one, which can be given another box.
 */
#include "app/RunProgram.hpp"

#include <cstdlib>

#include "app/Identity.hpp"
#include "engine/core/Log.hpp"
#include "platform/sdl/DesktopMessageBox.hpp"

namespace orvalin::app {

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& body) {
    platform::DesktopMessageBox box;
    return RunProgram(program, argc, argv, body, box);
}

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& body,
               platform::MessageBox& box) {
    try {
        // An empty result means that the help or version was printed. The body is then skipped and
        // the program still succeeds.
        if (const std::optional<Options> options = ParseOptions(program, argc, argv)) {
            Log::SetThreshold(options->IsDevelopment ? Log::Level::Info : Log::Level::Warning);
            body(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::string line = failure.what();
        // Parser and library messages can span several lines; joining them keeps the promise of
        // one line.
        std::replace(line.begin(), line.end(), '\n', ' ');
        fmt::print(stderr, "{}: {}\n", NameOf(program), line);
        // A player who started the game from the desktop sees no standard error. The tools run from a terminal.
        if (program == Program::Game) box.Show(kAppTitle, line);
        return EXIT_FAILURE;
    }
}

}  // namespace orvalin::app
