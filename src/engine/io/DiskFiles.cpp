/*
 * Reads and changes files through POSIX calls and turns their failures into `FileError`.
 * `Descriptor` reports a failure as false with errno set, which its callers take up before another
 * call can overwrite it. Both ways of reading share `ReadFile` and differ in how they treat links.
 * Write, Append and Remove ask `BeforeChange` before they touch the disk, so that a throw from it
 * leaves the disk as it was.
 */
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

// The default `code` is read where the call stands, so nothing that may change errno can come
// between the failure and this call. A given `reason` replaces the system's message, and `code`
// then goes unused.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno,
                       std::string_view reason = {}) {
    throw FileError(fmt::format("Could not {} '{}': {}", action, path,
                                reason.empty() ? std::generic_category().message(code) : std::string(reason)));
}

// ENOTDIR means that a folder in the path is really something else: with a file at "a", nothing
// can exist at "a/b".
bool IsMissing(int code) {
    return code == ENOENT || code == ENOTDIR;
}

// Owns one open file and closes it on every way out, exceptions included. It can't be copied, as
// two owners would close the same number twice.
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
    // The number is given up before the result is known, so the destructor doesn't close it again
    // even when closing fails.
    bool Close() { return ::close(std::exchange(_number, -1)) == 0; }

    /// Fails with errno set; EFBIG when there is more than `limit`.
    bool ReadAll(Bytes& content, std::size_t limit) const {
        if (struct stat status{}; ::fstat(_number, &status) == 0) {
            // This refuses an oversized file before reading it, but the check in the loop is still
            // needed: with a limit of 100, a file that has 60 bytes here and grows to 120 is
            // caught only there. Exactly `limit` bytes pass.
            if (static_cast<std::size_t>(status.st_size) > limit) {
                errno = EFBIG;
                return false;
            }
            content.reserve(status.st_size);
        }
        std::array<std::uint8_t, 1 << 16> block;
        while (const ssize_t count = ::read(_number, block.data(), block.size())) {
            // An interrupted read has taken nothing and is simply tried again.
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.insert(content.end(), block.begin(), block.begin() + count);
            // The file may grow while it is read.
            if (content.size() > limit) {
                errno = EFBIG;
                return false;
            }
        }
        return true;
    }

    bool IsRegular() const {
        struct stat status {};
        return ::fstat(_number, &status) == 0 && S_ISREG(status.st_mode);
    }

    bool WriteAll(ByteView content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(_number, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            // A write may take only part of the content: after 4096 of 10000 bytes, the next round
            // starts with the remaining 5904.
            if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _number;
};

std::string CreateFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path();
    // A bare "save.json" has no parent path, so the current folder stands in, which Write can open
    // and sync.
    if (folder.empty()) return ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());
    return folder;
}

enum class Links { Follow, Refuse };

// Uses lstat, since stat would follow the link and describe its target.
bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<Bytes> ReadFile(const std::string& path, std::size_t limit, Links links) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (!file.IsOpen()) {
        // Kept because `IsLink` makes a system call of its own, which may change errno.
        const int code = errno;
        if (code == ENOENT || (code == ENOTDIR && links == Links::Follow)) return std::nullopt;
        // ELOOP also comes from too long a chain of links among the folders, so the path itself is
        // examined before a link is blamed.
        if (code == ELOOP && IsLink(path)) Fail("read", path, 0, "it is a link, not a file of the game's own");
        Fail("read", path, code);
    }
    // Asks the open descriptor and not the path, so the answer holds for the very file that is
    // read next.
    if (!file.IsRegular()) Fail("read", path, 0, "it is not a regular file");
    Bytes content;
    if (!file.ReadAll(content, limit)) {
        if (errno == EFBIG) Fail("read", path, 0, fmt::format("it holds more than {} bytes", limit));
        Fail("read", path);
    }
    return content;
}

}  // namespace

std::optional<Bytes> DiskFiles::Read(const std::string& path, std::size_t limit) {
    return ReadFile(path, limit, Links::Follow);
}

std::optional<Bytes> DiskFiles::ReadOwn(const std::string& path, std::size_t limit) {
    return ReadFile(path, limit, Links::Refuse);
}

void DiskFiles::Write(const std::string& path, ByteView content) {
    if (BeforeChange) BeforeChange(path);
    const std::string folderPath = CreateFolderOf(path);
    // Beside the target, as rename can't move a file from one file system to another.
    const std::string temporary = path + ".tmp";

    // Whatever is at the temporary path goes first, a planted link included, and the new file is made there without
    // following one, so that a write never lands outside the folder.
    if (::unlink(temporary.c_str()) != 0 && !IsMissing(errno)) Fail("write", path);
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // The content is synced before the rename, or a power cut could leave the final name on an
    // incomplete file. The chain stops at the first failure, which keeps that step's errno.
    const bool isWritten = file.IsOpen() && file.WriteAll(content) && file.Sync() && file.Close();
    if (!isWritten || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved before the clean-up, whose unlink may set errno anew.
        const int code = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, code);
    }

    // The new name survives a power cut only once its folder is synced. Some file systems have no such step.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || (!folder.Sync() && errno != EINVAL)) Fail("sync", folderPath);
}

void DiskFiles::Append(const std::string& path, ByteView content) {
    if (BeforeChange) BeforeChange(path);
    CreateFolderOf(path);
    // O_NONBLOCK makes a pipe without a reader fail to open instead of waiting; one with a reader
    // opens, and the next check turns it away before a byte is written.
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (file.IsOpen() && !file.IsRegular()) Fail("append to", path, 0, "it is not a regular file");
    if (!file.IsOpen() || !file.WriteAll(content) || !file.Close()) Fail("append to", path);
}

// Follows links, so one that leads nowhere counts as no file.
std::optional<std::size_t> DiskFiles::Size(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return static_cast<std::size_t>(status.st_size);
    if (IsMissing(errno)) return std::nullopt;
    Fail("examine", path);
}

void DiskFiles::Remove(const std::string& path) {
    if (BeforeChange) BeforeChange(path);
    // Removes a link itself and not its target; a folder at the path is a failure.
    if (::unlink(path.c_str()) != 0 && !IsMissing(errno)) Fail("remove", path);
}

}  // namespace orvalin
