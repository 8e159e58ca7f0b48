#pragma once

#include <string>
#include <vector>

namespace orvalin::drive {

/// The texts of the labels that are drawn somewhere on the screen, from back to front. One that only lies behind
/// something else still counts.
std::vector<std::string> VisibleTexts();

}  // namespace orvalin::drive
