#pragma once

#include <string>

#include "data/codec/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

/// A record that a local provider keeps as readable JSON. Failures are logged as warnings. Off the main thread, hand
/// over the files that it is to use.
namespace orvalin::platform::JsonFile {

/// Ample for a store's ledger or a saved game held as text.
inline constexpr std::size_t kLimit = 16 << 20;

/// A default record when there is no such file; nothing when there is one that can't be used.
template <class Record>
std::optional<Record> Load(const std::string& path, Files& files = Files::Instance()) {
    try {
        const std::optional<Bytes> content = files.Read(path, kLimit);
        return content ? data::Json::Decode<Record>(AsText(*content)) : Record();
    } catch (const std::runtime_error& failure) {
        Log::Warning("Can't use {}: {}", path, failure.what());
        return std::nullopt;
    }
}

/// As Load, but a file that exists and can't be read throws `FatalError`: it is the only record of what it holds, and
/// going on without it would write over it.
template <class Record>
std::optional<Record> Require(const std::string& path) {
    const std::optional<Bytes> content = Files::Instance().ReadKept(path, kLimit);
    try {
        return content ? data::Json::Decode<Record>(AsText(*content)) : Record();
    } catch (const std::runtime_error& failure) {
        Log::Warning("Can't use {}: {}", path, failure.what());
        return std::nullopt;
    }
}

/// Replaces the file atomically, and tells whether it did.
template <class Record>
bool Save(const std::string& path, const Record& record, Files& files = Files::Instance()) {
    try {
        files.Write(path, AsBytes(data::Json::Encode(record, data::Json::Layout::Indented) + '\n'));
        return true;
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
        return false;
    }
}

/// Whether the file has this very record.
template <class Record>
bool Holds(const std::string& path, const Record& record) {
    const std::optional<Record> stored = Load<Record>(path);
    return stored && data::Json::Encode(*stored) == data::Json::Encode(record);
}

}  // namespace orvalin::platform::JsonFile
