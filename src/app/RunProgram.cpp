#include "app/RunProgram.hpp"

#include <cstdlib>

#include "engine/core/Log.hpp"

namespace orvalin::app {

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& body) {
    try {
        if (const std::optional<Options> options = ParseOptions(program, argc, argv)) {
            Log::SetThreshold(options->IsDevelopment ? Log::Level::Info : Log::Level::Warning);
            body(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::string line = failure.what();
        std::replace(line.begin(), line.end(), '\n', ' ');
        fmt::print(stderr, "{}: {}\n", NameOf(program), line);
        return EXIT_FAILURE;
    }
}

}  // namespace orvalin::app
