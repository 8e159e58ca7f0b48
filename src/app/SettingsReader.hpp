#pragma once

#include "app/Options.hpp"
#include "engine/io/Settings.hpp"

namespace orvalin::app {

/// The catalogue's defaults, then the settings file, then the assignments. Throws `StartError` for a file that can't be
/// read, an unknown key or a value of the wrong type.
Settings ReadSettings(const Options& options);

}  // namespace orvalin::app
