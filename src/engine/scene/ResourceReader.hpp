#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.hpp"

namespace orvalin {

/// Reads packaged resources, each from the first folder that has it. Unlike `Resources` it needs no runtime, so it
/// serves the threads that load ahead of the game.
class ResourceReader {
public:
    ResourceReader(Files& files, std::vector<std::string> folders) : _files(&files), _folders(std::move(folders)) {}

    /// A file such as "MapData/stage0001", or nothing when no folder has it.
    std::optional<Bytes> Read(std::string_view name) const;

private:
    Files* _files;
    std::vector<std::string> _folders;
};

}  // namespace orvalin
