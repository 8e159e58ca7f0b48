#include "engine/scene/ResourceReader.hpp"

#include <fmt/core.h>

namespace orvalin {
namespace {

/// Far above the largest that the build packs.
constexpr std::size_t kResourceLimit = std::size_t{256} << 20;

}  // namespace

std::optional<Bytes> ResourceReader::Read(std::string_view name) const {
    for (const std::string& folder : _folders) {
        if (auto content = _files->Read(fmt::format("{}/{}", folder, name), kResourceLimit)) return content;
    }
    return std::nullopt;
}

}  // namespace orvalin
