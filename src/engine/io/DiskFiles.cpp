#include "engine/io/DiskFiles.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

namespace orvalin {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw FileError(fmt::format("Could not {} '{}': {}", action, path, std::generic_category().message(code)));
}

bool IsMissing(int code) {
    return code == ENOENT || code == ENOTDIR;
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return ::fsync(_number) == 0; }
    bool Close() { return ::close(std::exchange(_number, -1)) == 0; }

    bool ReadAll(Bytes& content) const {
        if (struct stat status{}; ::fstat(_number, &status) == 0) content.reserve(status.st_size);
        std::array<std::uint8_t, 1 << 16> block;
        while (const ssize_t count = ::read(_number, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.insert(content.end(), block.begin(), block.begin() + count);
        }
        return true;
    }

    bool WriteAll(ByteView content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(_number, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _number;
};

std::string CreateFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());
    return folder;
}

}  // namespace

std::optional<Bytes> DiskFiles::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && IsMissing(errno)) return std::nullopt;
    Bytes content;
    if (!file.IsOpen() || !file.ReadAll(content)) Fail("read", path);
    return content;
}

void DiskFiles::Write(const std::string& path, ByteView content) {
    const std::string folderPath = CreateFolderOf(path);
    const std::string temporary = path + ".tmp";

    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    const bool isWritten = file.IsOpen() && file.WriteAll(content) && file.Sync() && file.Close();
    if (!isWritten || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, code);
    }

    // The new name survives a power cut only once its folder is synced. Some file systems have no such step.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || (!folder.Sync() && errno != EINVAL)) Fail("sync", folderPath);
}

void DiskFiles::Append(const std::string& path, ByteView content) {
    CreateFolderOf(path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen() || !file.WriteAll(content) || !file.Close()) Fail("append to", path);
}

std::optional<std::size_t> DiskFiles::Size(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return static_cast<std::size_t>(status.st_size);
    if (IsMissing(errno)) return std::nullopt;
    Fail("examine", path);
}

void DiskFiles::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && !IsMissing(errno)) Fail("remove", path);
}

}  // namespace orvalin
