#pragma once

#include <filesystem>
#include <vector>

#include "data/tables/StageData.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin::bot {

struct Stage {
    data::StageData Row;
    data::StageMapData Map;

    int Number() const { return Row.DataIndex + 1; }
};

/// Every stage of the packaged resources, as group A or group B plays it.
std::vector<Stage> LoadStages(const std::filesystem::path& resources, bool isGroupB = false);

}  // namespace orvalin::bot
