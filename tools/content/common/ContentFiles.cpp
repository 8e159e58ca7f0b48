/*
 * Reads, writes and lists files for the content tools and gives packers a common `main`. Failures
 * to read or write are thrown as `ContentError`, which `RunPacker` prints before it returns a
 * failing exit code.
 */
#include "content/common/ContentFiles.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "content/common/ContentError.hpp"

namespace orvalin::content {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file, 0, "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    WriteText(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void WriteText(const fs::path& file, std::string_view text) {
    std::error_code error;
    // The error is not tested here: if the folder is missing, opening the stream fails and is
    // reported below.
    fs::create_directories(file.parent_path(), error);
    // The text goes to a file beside the target, and the rename replaces the old one only once the
    // new one is complete.
    const fs::path temporary = fs::path(file) += ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream << text;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    stream.close();
    if (stream) fs::rename(temporary, file, error);
    if (!stream || error) throw ContentError(file, 0, "cannot be written");
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives callers the same list each time.
    std::sort(files.begin(), files.end());
    return files;
}

int RunPacker(int argc, char** argv, const std::function<void(const fs::path&, const fs::path&)>& pack) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " ASSETS RESOURCES\n";
        return EXIT_FAILURE;
    }
    try {
        pack(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace orvalin::content
