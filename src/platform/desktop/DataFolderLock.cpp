/*
 * Creates the data folder, checks that it takes files, and holds a lock on the folder until
 * destruction. The device and inode noted with the lock let `RequireInPlace` tell later whether
 * the path still leads to the same folder.
 */
#include "platform/desktop/DataFolderLock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/FatalError.hpp"
#include "platform/PlatformError.hpp"

namespace orvalin::platform {
namespace {

[[noreturn]] void Refuse(std::string_view action, const std::string& folder, int code) {
    throw PlatformError(fmt::format("Could not {} the data folder '{}' ({}); name another with --data-dir", action,
                                    folder, std::generic_category().message(code)));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : _folder(folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Refuse("create", folder, error.value());
    if (::access(folder.c_str(), W_OK | X_OK) != 0) Refuse("write to", folder, errno);

    // Making a file tells whether the folder takes one. The lock is on the folder itself, though: that file could be
    // removed, and the next copy would lock a new one.
    const int probe = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (probe < 0) Refuse("write to", folder, errno);
    ::close(probe);
    // Close-on-exec matters for the lock too: a child program that inherited the descriptor would
    // keep the folder locked after the game ended.
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) Refuse("open", folder, errno);
    // A lock held elsewhere fails at once with `EWOULDBLOCK` instead of waiting. The identity is
    // read through the descriptor, so it belongs to the locked folder whatever the path names by
    // now.
    if (struct stat status{}; ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(_descriptor, &status) == 0) {
        _device = status.st_dev;
        _inode = status.st_ino;
        return;
    }

    // Saved before `close` can overwrite it. The descriptor is closed by hand because no
    // destructor runs when a constructor throws.
    const int code = errno;
    ::close(_descriptor);
    if (code != EWOULDBLOCK) Refuse("lock", folder, code);
    throw PlatformError(fmt::format(
        "The game is already running on the data folder '{}'; close it, or name another with --data-dir", folder));
}

DataFolderLock::~DataFolderLock() {
    ::close(_descriptor);
}

void DataFolderLock::RequireInPlace(const std::string& path) const {
    // The added slash keeps neighbours out: with the folder "/a/data", the path "/a/data2/x" is
    // not checked.
    if (!path.starts_with(_folder + '/')) return;
    struct stat status {};
    // A failed `stat`, as after the folder's removal, counts as replaced.
    if (::stat(_folder.c_str(), &status) == 0 && status.st_dev == _device && status.st_ino == _inode) return;
    throw FatalError(
        fmt::format("The data folder '{}' was moved or replaced while the game ran. The game stops rather "
                    "than write into the folder now in its place; start it again",
                    _folder));
}

}  // namespace orvalin::platform
