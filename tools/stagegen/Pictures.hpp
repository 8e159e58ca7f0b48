#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "stagegen/Sketch.hpp"

namespace orvalin::stagegen {

struct Picture {
    std::string Description;
    Sketch Drawing;
};

/// Reads the picture book. Throws ContentError.
std::vector<Picture> ReadPictures(const std::filesystem::path& file);

/// A number of three digits, which is just as wide as the board, between two rules.
Picture DrawNumber(int number, Dice& dice);

}  // namespace orvalin::stagegen
