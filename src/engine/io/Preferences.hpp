#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/Files.hpp"

namespace orvalin {

/// The key-value preference store, kept as JSON in one file that is replaced atomically.
class Preferences {
public:
    static Preferences& Instance();

    /// A missing or damaged file gives an empty store; a damaged one is first copied aside (`CopyBrokenAside`). A file
    /// that exists but can't be read throws `FatalError`, since starting afresh would write over it.
    Preferences(Files& files, std::string path);

    bool Has(std::string_view key) const { return _values.contains(key); }

    /// A key that is missing, or holds the other type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Writes the file if anything changed, and tells whether it is now up to date. The frame loop calls it.
    bool Flush();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    /// Throws `FileError` while the copy of a damaged file can't be made.
    void CopyAsideIfBroken();

    Files& _files;
    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _isDirty = false;
    bool _awaitsBrokenCopy = false;
};

}  // namespace orvalin
