/*
 * Makes a uniquely named folder under the system's temporary directory and ties its life to an
 * object.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace orvalin {

/// An empty folder of its own, removed with all that is in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvalin-XXXXXX";
        // mkdtemp writes the chosen name over the six X's in place, so afterwards `pattern` is the
        // real path.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Takes an error code because an exception from a destructor would end the program.
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace orvalin
