#pragma once

#include <string>
#include <vector>

namespace orvalin::bot {

/// The stage numbers of a list such as "1-5,27". Throws std::invalid_argument unless all are from 1 to `last`.
std::vector<int> ParseStageList(const std::string& text, int last);

}  // namespace orvalin::bot
