#pragma once

#include <functional>

#include "app/Options.hpp"

namespace orvalin::app {

/// The frame of a `main`: reads the options, sets up the log and runs the body. Whatever fails becomes one line on
/// standard error. Returns the exit code.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& body);

}  // namespace orvalin::app
