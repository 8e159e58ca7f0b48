#pragma once

#include <string>

namespace orvalin {

/// Makes one step of replacing a file fail in the system call itself, for as long as it lives. One at a time.
class DiskFault {
public:
    enum class Step {
        Open,
        Write,
        /// Takes only a part of each write, which is no failure.
        ShortWrite,
        /// Takes a part, and then no more.
        FullDisk,
        Sync,
        Close,
        Rename,
        /// The one step that comes after the file has been replaced.
        FolderSync
    };

    /// It begins after `goodWrites` writes of the file. An empty name stands for every file.
    DiskFault(std::string fileName, Step step, int goodWrites = 0);
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    bool HasStruck() const;
};

}  // namespace orvalin
