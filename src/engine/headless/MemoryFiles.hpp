#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "engine/io/Files.hpp"

namespace orvalin {

/// Files that exist in memory only, laid over the disk: what is not here is read from there, and nothing reaches it.
class MemoryFiles final : public Files {
public:
    /// Asked before every write; a path for which it answers true fails as on a full disk.
    std::function<bool(const std::string& path)> FailsToWrite;
    /// Asked before every read; a path for which it answers true fails as on a bad disk.
    std::function<bool(const std::string& path)> FailsToRead;

    std::optional<Bytes> Read(const std::string& path, std::size_t limit) override;
    std::optional<Bytes> ReadOwn(const std::string& path, std::size_t limit) override;
    void Write(const std::string& path, ByteView content) override;
    void Append(const std::string& path, ByteView content) override;
    std::optional<std::size_t> Size(const std::string& path) override;
    void Remove(const std::string& path) override;

private:
    void CheckWritable(const std::string& path) const;

    std::mutex _lock;
    std::map<std::string, Bytes> _files;
};

}  // namespace orvalin
