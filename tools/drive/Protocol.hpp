#pragma once

#include <string>
#include <string_view>

namespace orvalin::drive {

class Driver;
struct GameState;

/// Carries out one command line, and gives the line of JSON that answers it, whether it worked or not.
std::string Answer(Driver& driver, std::string_view line);

/// The answer to `state`.
std::string ToJson(const GameState& state);

}  // namespace orvalin::drive
