#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace orvalin::content {

/// Content that cannot be packed. It reads "file:line: reason", as a compiler's error does.
class ContentError : public std::runtime_error {
public:
    /// Line 0 stands for the file as a whole.
    ContentError(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " + reason),
          File(file),
          Line(line),
          Reason(reason) {}

    std::filesystem::path File;
    int Line;
    std::string Reason;
};

}  // namespace orvalin::content
