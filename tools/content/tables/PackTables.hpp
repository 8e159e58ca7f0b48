#pragma once

#include <filesystem>

namespace orvalin::content {

/// Packs tables/ and texts/ of the assets into Tables/ of the resources. Throws ContentError.
void PackTables(const std::filesystem::path& assets, const std::filesystem::path& resources);

}  // namespace orvalin::content
