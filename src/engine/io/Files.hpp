#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Bytes.hpp"
#include "engine/core/FatalError.hpp"

namespace orvalin {

/// A limit for readers that trust the file, such as a test that reads what it made.
inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max() / 2;

/// Says which file and why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file access by path. Failures throw `FileError`. Safe to use from any thread, given the reference.
class Files {
public:
    static Files& Instance();
    virtual ~Files() = default;

    /// Nothing when there is no such file. One that exists but can't be read, is no regular file or holds more than
    /// `limit` bytes is a failure, so that a pipe or a device at the path can neither hang the game nor fill its
    /// memory.
    virtual std::optional<Bytes> Read(const std::string& path, std::size_t limit) = 0;

    /// As Read, for a file that the game makes itself: a link at the path, or a path through something that is no
    /// folder, is a failure and not a missing file, since the next write would put a new file in its place and cut
    /// off what it leads to.
    virtual std::optional<Bytes> ReadOwn(const std::string& path, std::size_t limit) = 0;

    /// Replaces the file atomically and durably, creating its folder. After a failure the old content is intact. A link
    /// planted where the temporary file goes is removed, never followed.
    virtual void Write(const std::string& path, ByteView content) = 0;

    /// For logs: neither atomic nor synced. Appends only to a regular file, never through a link.
    virtual void Append(const std::string& path, ByteView content) = 0;

    /// Nothing when there is no such file.
    virtual std::optional<std::size_t> Size(const std::string& path) = 0;

    /// Does nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;

    bool Exists(const std::string& path) { return Size(path).has_value(); }

    /// As ReadOwn, for a file that may be the only record of what it holds: one that can't be read throws
    /// `FatalError`, since going on without it would write over it. The line advises nothing that would lose it.
    std::optional<Bytes> ReadKept(const std::string& path, std::size_t limit) {
        try {
            return ReadOwn(path, limit);
        } catch (const FileError& failure) {
            throw FatalError(std::string(failure.what()) +
                             ". The game stops rather than write over it: keep it, as it may hold progress and "
                             "purchases, and make it a readable file again");
        }
    }
};

}  // namespace orvalin
