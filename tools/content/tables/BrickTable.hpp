#pragma once

#include <filesystem>

#include "data/tables/BlockColorData.hpp"
#include "data/tables/BlockData.hpp"

namespace orvalin::content {

/// Reads tables/bricks.toml, with the look-up by ID built. Throws ContentError.
data::BlockDataCollection ReadBricks(const std::filesystem::path& file);

/// Reads tables/colors.toml. Throws ContentError.
data::BlockColorDataCollection ReadBrickColors(const std::filesystem::path& file);

}  // namespace orvalin::content
