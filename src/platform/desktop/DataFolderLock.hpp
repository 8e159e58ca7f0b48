#pragma once

#include <sys/types.h>

#include <string>

namespace orvalin::platform {

/// Makes sure that the data folder exists and can be written, and keeps other copies of the game out of it, so that
/// two never overwrite each other's save. The system lets go of it however the process ends.
class DataFolderLock {
public:
    /// Throws `PlatformError` when the folder can't be had.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Throws `FatalError` when `path` lies in the data folder and the folder's path leads elsewhere than to the folder
    /// that is locked: it was moved or replaced while the game ran, and another copy may hold what is there now.
    void RequireInPlace(const std::string& path) const;

private:
    std::string _folder;
    int _descriptor = -1;
    dev_t _device = 0;
    ino_t _inode = 0;
};

}  // namespace orvalin::platform
