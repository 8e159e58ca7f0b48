#pragma once

#include <string>
#include <vector>

namespace orvalin::platform {

/// The names of the local providers' sheets that cover the game at present, the top one last.
std::vector<std::string> ShowingSheets();

}  // namespace orvalin::platform
