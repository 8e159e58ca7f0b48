#pragma once

#include <functional>

#include "engine/io/Files.hpp"

namespace orvalin {

/// The real file system.
class DiskFiles : public Files {
public:
    /// Asked with the path before every write, append and removal; it throws to prevent the change.
    std::function<void(const std::string& path)> BeforeChange;

    std::optional<Bytes> Read(const std::string& path, std::size_t limit) override;
    std::optional<Bytes> ReadOwn(const std::string& path, std::size_t limit) override;
    void Write(const std::string& path, ByteView content) override;
    void Append(const std::string& path, ByteView content) override;
    std::optional<std::size_t> Size(const std::string& path) override;
    void Remove(const std::string& path) override;
};

}  // namespace orvalin
