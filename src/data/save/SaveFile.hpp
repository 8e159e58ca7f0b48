#pragma once

#include <functional>
#include <string>

#include "engine/core/Bytes.hpp"

namespace orvalin::data {

/// One save on the disk. What it cannot decode, it copies aside before it ever writes over it.
class SaveFile {
public:
    /// A damaged file is copied aside as `CopyBrokenAside` says. A file of more than `limit` bytes is neither read nor
    /// written.
    SaveFile(std::string path, std::size_t limit) : _path(std::move(path)), _limit(limit) {}

    /// Hands the file's bytes to `load`, which throws if they are of no use. False when that happens, or when the file
    /// is missing. A file that exists but can't be read (no permission, a bad disk, no regular file, too large) throws
    /// `FatalError`: it may well hold the player's progress, and starting afresh would write over it.
    bool Load(const std::function<void(ByteView)>& load);

    /// Replaces the file, and tells whether that worked. After a failure the old file is intact.
    bool Write(ByteView content);

    /// The most that the file may hold.
    std::size_t Limit() const { return _limit; }

    /// Whether the last Load found a file that it could not use.
    bool WasBroken() const { return _wasBroken; }

    /// False for a second after a failed write, so that a full disk is not tried every frame.
    bool IsReadyToWrite() const;

private:
    void CopyAsideIfBroken();

    std::string _path;
    std::size_t _limit;
    bool _wasBroken = false;
    bool _awaitsBrokenCopy = false;
    double _nextAttempt = 0;
};

}  // namespace orvalin::data
