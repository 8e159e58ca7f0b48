#pragma once

#include <filesystem>

#include "data/tables/LocalizationData.hpp"

namespace orvalin::content {

/// Reads every .toml file of a folder, in which each table is a key with its text in all 14 languages. Throws
/// ContentError for a missing or unknown language, a key given twice, or placeholders that differ from the English
/// ones.
data::LocalizationDataCollection ReadTexts(const std::filesystem::path& folder);

}  // namespace orvalin::content
