#pragma once

#include <string_view>
#include <vector>

#include "content/sound/Recipe.hpp"

namespace orvalin::content {

/// Reads a line of music in which every word lasts `step` seconds: a note ("A4", "F#5", "Bb3") or a number of hertz,
/// several joined by "+" for a chord, "." for a rest, "-" to hold the last word, and "|" as a bar line for the reader.
/// Throws std::invalid_argument for any other word.
std::vector<Note> ParseScore(std::string_view text, double start, double step);

}  // namespace orvalin::content
