/*
 * Looks in a map guarded by a mutex first and falls back to the disk for paths not in it. Changes
 * touch only the map. The failure hooks are asked before the lock is taken, so they may call back
 * into this object without a deadlock.
 */
#include "engine/headless/MemoryFiles.hpp"

#include "engine/io/DiskFiles.hpp"

namespace orvalin {

std::optional<Bytes> MemoryFiles::Read(const std::string& path, std::size_t limit) {
    if (FailsToRead && FailsToRead(path)) throw FileError("Could not read '" + path + "': Input/output error");
    const std::scoped_lock lock(_lock);
    const auto found = _files.find(path);
    if (found == _files.end()) return DiskFiles().Read(path, limit);
    // A file of exactly `limit` bytes still passes.
    if (found->second.size() > limit) throw FileError("Could not read '" + path + "': it is too large");
    return found->second;
}

std::optional<Bytes> MemoryFiles::ReadOwn(const std::string& path, std::size_t limit) {
    // As Read: what is not in memory comes from the disk beneath, where tests keep no files of the game's.
    return Read(path, limit);
}

void MemoryFiles::Write(const std::string& path, ByteView content) {
    // Checked before anything changes, so a failed write leaves the earlier content whole.
    CheckWritable(path);
    const std::scoped_lock lock(_lock);
    // Creates the entry or replaces its content, and from then on it hides a disk file of the same
    // path.
    _files[path].assign(content.begin(), content.end());
}

void MemoryFiles::Append(const std::string& path, ByteView content) {
    CheckWritable(path);
    const std::scoped_lock lock(_lock);
    Bytes& file = _files[path];
    file.insert(file.end(), content.begin(), content.end());
}

std::optional<std::size_t> MemoryFiles::Size(const std::string& path) {
    const std::scoped_lock lock(_lock);
    const auto found = _files.find(path);
    // Does not ask `FailsToRead`, so a file whose reading fails still reports its size.
    return found == _files.end() ? DiskFiles().Size(path) : found->second.size();
}

void MemoryFiles::Remove(const std::string& path) {
    const std::scoped_lock lock(_lock);
    // Forgets only the entry in memory; a disk file of that path shows through again.
    _files.erase(path);
}

void MemoryFiles::CheckWritable(const std::string& path) const {
    if (FailsToWrite && FailsToWrite(path)) throw FileError("Could not write '" + path + "': No space left on device");
}

}  // namespace orvalin
