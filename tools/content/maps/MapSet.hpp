#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "content/maps/Map.hpp"

namespace orvalin::content {

/// Every map of the game, each of them checked.
struct MapSet {
    /// By stage index.
    std::vector<Map> Stages;
    /// The stages that group B plays on a map of its own, by stage index.
    std::map<int, Map> GroupB;
    /// In the order of their turns.
    std::vector<Map> Endless;
};

/// "stage0001.txt" for stage 1.
std::string StageFileName(int number);

/// Reads the folders a/, b/ and endless/. Throws ContentError for a bad map, and for a gap in the stages or the turns.
MapSet LoadMapSet(const std::filesystem::path& folder);

}  // namespace orvalin::content
