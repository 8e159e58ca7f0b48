#pragma once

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

private:
    int _descriptor = -1;
};

}  // namespace orvalin::platform
