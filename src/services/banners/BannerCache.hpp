#pragma once

#include <string>
#include <string_view>

/// The files of the cache folder. Losing one costs only a download, so failures are not reported.
namespace orvalin::services::BannerCache {

std::string PathOf(std::string_view name);

/// Empty when the file is missing or can't be read.
std::string Read(const std::string& path);
bool Has(const std::string& path);
/// The file appears whole or not at all.
void Write(const std::string& path, std::string_view content);
void Remove(const std::string& path);

}  // namespace orvalin::services::BannerCache
