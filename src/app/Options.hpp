#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ticks.hpp"

namespace orvalin::app {

/// What the command line asks for. An empty text leaves the choice to the system.
struct Options {
    std::string DataFolder;
    std::string SettingsFile;
    /// "KEY=VALUE" each. They hold over the settings file, and later ones over earlier ones.
    std::vector<std::string> Assignments;
    /// Of the screen, in pixels.
    std::optional<Vec2> Size;
    std::optional<std::uint32_t> Seed;
    std::string Locale;
    /// Looked in before the packaged resources.
    std::string ResourceFolder;
    bool IsDevelopment = false;
    /// Where the driver's clock starts.
    std::optional<Ticks> Now;
};

enum class Program { Game, Driver };

const char* NameOf(Program program);

/// Gives nothing once it has printed the help or the version. Throws `StartError` for a bad option.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace orvalin::app
