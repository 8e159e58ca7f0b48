#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvalin::content {

// Each of these throws ContentError when it fails.

std::string ReadText(const std::filesystem::path& file);

/// Creates the file's folder if need be. A reader never sees the file half written.
void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void WriteText(const std::filesystem::path& file, std::string_view text);

/// The files below a folder with an extension (".toml"), sorted; none when the folder does not exist.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// The whole of a packer's main(): calls pack(ASSETS, RESOURCES), reports what it throws and gives the exit code.
int RunPacker(
    int argc, char** argv,
    const std::function<void(const std::filesystem::path& assets, const std::filesystem::path& resources)>& pack);

}  // namespace orvalin::content
