#pragma once

#include <functional>

#include "app/Options.hpp"
#include "platform/MessageBox.hpp"

namespace orvalin::app {

/// The frame of a `main`: reads the options, sets up the log and runs the body. Whatever fails becomes one line on
/// standard error, which the game also shows in the desktop's message box. Returns the exit code.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& body);

/// As above, showing the game's line in `box`.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& body,
               platform::MessageBox& box);

}  // namespace orvalin::app
