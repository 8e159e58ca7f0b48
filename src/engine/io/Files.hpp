#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Bytes.hpp"

namespace orvalin {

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

    /// Nothing when there is no such file; one that exists but can't be read is a failure.
    virtual std::optional<Bytes> Read(const std::string& path) = 0;

    /// Replaces the file atomically and durably, creating its folder. After a failure the old content is intact.
    virtual void Write(const std::string& path, ByteView content) = 0;

    /// For logs: neither atomic nor synced.
    virtual void Append(const std::string& path, ByteView content) = 0;

    /// Nothing when there is no such file.
    virtual std::optional<std::size_t> Size(const std::string& path) = 0;

    /// Does nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;

    bool Exists(const std::string& path) { return Size(path).has_value(); }
};

}  // namespace orvalin
