/*
 * Reads and replaces one save file, keeping a copy of content that could not be decoded. Load
 * notes that a copy is due and tries to make it at once; Write makes it first if it is still due.
 * A failed Write sets the time before which IsReadyToWrite answers false.
 */
#include "data/save/SaveFile.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/BrokenCopy.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::data {

namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

bool SaveFile::Load(const std::function<void(ByteView)>& load) {
    // Stays outside the try block, so a file that can't be read ends the load instead of passing
    // for a broken one.
    const std::optional<Bytes> bytes = Files::Instance().ReadKept(_path, _limit);
    try {
        if (bytes) {
            load(*bytes);
        } else {
            Log::Info("{} does not exist yet", _path);
        }
        _wasBroken = _awaitsBrokenCopy = false;
        return bytes.has_value();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", _path, error.what());
    }
    _wasBroken = _awaitsBrokenCopy = true;
    Log::Guard([this] { CopyAsideIfBroken(); });
    return false;
}

bool SaveFile::Write(ByteView content) {
    if (content.size() > _limit) {
        // It could not be read back: the old file stays, and the content in memory.
        Log::Error("{} is not saved: it would hold {} bytes, more than the {} that it may", _path, content.size(),
                   _limit);
        _nextAttempt = Time::RealNow() + kRetrySeconds;
        return false;
    }
    try {
        // Must come before the write, which replaces the only original. If the copy fails with a
        // FileError, the write is skipped too.
        CopyAsideIfBroken();
        Files::Instance().Write(_path, content);
        return true;
    } catch (const FileError& error) {
        Log::Info("{} is not saved: {}", _path, error.what());
        _nextAttempt = Time::RealNow() + kRetrySeconds;
        return false;
    }
}

bool SaveFile::IsReadyToWrite() const {
    // Write does not check this itself, so UserData::SaveBeforeQuit can try at once. After a
    // failure at 12.0 seconds, this is false until 13.0.
    return Time::RealNow() >= _nextAttempt;
}

void SaveFile::CopyAsideIfBroken() {
    if (!_awaitsBrokenCopy) return;
    CopyBrokenAside(Files::Instance(), _path, _limit);
    // Reached only when the copy did not throw; otherwise the flag stays set and the next Write
    // tries again.
    _awaitsBrokenCopy = false;
}

}  // namespace orvalin::data
