#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvalin::content {

/// A table of a TOML file, read strictly: whatever is missing or of the wrong type is a ContentError at its line.
class TomlTable {
public:
    static TomlTable Load(const std::filesystem::path& file);

    bool Has(std::string_view key) const;
    /// In the order they are written.
    std::vector<std::string> Keys() const;
    /// Refuses any other key, so that a misspelt one is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool Bool(std::string_view key) const;
    /// A whole number of at least `min`.
    int Int(std::string_view key, int min) const;
    /// A number of at least `min`.
    float Float(std::string_view key, float min) const;
    /// A text that is not empty.
    std::string String(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;
    /// The position among `names` of the key's text.
    int Choice(std::string_view key, std::span<const std::string_view> names) const;
    TomlTable Table(std::string_view key) const;
    /// The tables written as [[key]].
    std::vector<TomlTable> Tables(std::string_view key) const;

    /// Throws a ContentError at the key's line, or at the table's when it has no such key.
    [[noreturn]] void Refuse(std::string_view key, const std::string& reason) const;

private:
    struct Node;
    explicit TomlTable(Node node);

    std::shared_ptr<const Node> _node;
};

}  // namespace orvalin::content
