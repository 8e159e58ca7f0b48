#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/BlockColorData.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/BrickHelpData.hpp"
#include "data/tables/BrickLookData.hpp"

namespace orvalin::content {

/// Reads tables/bricks.toml, with the look-up by ID built. Throws ContentError.
data::BlockDataCollection ReadBricks(const std::filesystem::path& file);

/// How a map writes a kind of brick: the number of its ID and the word before its hit points.
struct BrickSymbol {
    int Number = 0;
    std::string Symbol;
};

/// The symbols of tables/bricks.toml, for the kinds that maps may hold. Throws ContentError.
std::vector<BrickSymbol> ReadBrickSymbols(const std::filesystem::path& file);

/// The kinds of tables/bricks.toml that have a `help`, in the order that the help shows them. Throws ContentError.
data::BrickHelpDataCollection ReadBrickHelp(const std::filesystem::path& file);

/// The look of every kind of tables/bricks.toml, in its order. Throws ContentError.
data::BrickLookDataCollection ReadBrickLooks(const std::filesystem::path& file);

/// Reads tables/colors.toml. Throws ContentError.
data::BlockColorDataCollection ReadBrickColors(const std::filesystem::path& file);

}  // namespace orvalin::content
