/*
 * Reads TOML documents through toml++ and hands out views of their tables, whose getters return a
 * value of the demanded type and range or throw a ContentError. Load parses the text and wraps the
 * root; Table and Tables wrap nested tables. Views that come from one Load share ownership of the
 * whole document, so a nested view may outlive the root's. A getter that fails goes through
 * Refuse, which turns the key into a line number.
 */
#include "content/common/TomlTable.hpp"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <limits>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"

namespace orvalin::content {

struct TomlTable::Node {
    std::filesystem::path File;
    /// Shares ownership of the whole document.
    std::shared_ptr<const toml::table> Table;

    // The pointer aims at the nested table but counts references on the whole document. So `table`
    // must belong to this document, or it could be freed while the child still points at it.
    Node Child(const toml::table& table) const { return {File, {Table, &table}}; }
    auto operator[](std::string_view key) const { return (*Table)[key]; }
};

TomlTable::TomlTable(Node node) : _node(std::make_shared<Node>(std::move(node))) {}

TomlTable TomlTable::Load(const std::filesystem::path& file) {
    try {
        // Only a parse error is translated here; a ContentError from ReadText passes through as it
        // is.
        return TomlTable({file, std::make_shared<toml::table>(toml::parse(ReadText(file)))});
    } catch (const toml::parse_error& error) {
        throw ContentError(file, static_cast<int>(error.source().begin.line), std::string(error.description()));
    }
}

void TomlTable::Refuse(std::string_view key, const std::string& reason) const {
    // Getters come here both for a missing key and for one of the wrong type, so the lookup is
    // made only when the key exists and never gives null.
    const toml::node* place = Has(key) ? _node->Table->get(key) : _node->Table.get();
    throw ContentError(_node->File, static_cast<int>(place->source().begin.line), reason);
}

bool TomlTable::Has(std::string_view key) const {
    return _node->Table->contains(key);
}

std::vector<std::string> TomlTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *_node->Table) keys.emplace_back(key.str());
    const auto position = [this](const std::string& key) { return _node->Table->get(key)->source().begin; };
    // toml++ iterates a table in the order of its keys' names, so the source positions are needed
    // to restore the written order.
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) { return position(a) < position(b); });
    return keys;
}

void TomlTable::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) Refuse(key, fmt::format("unknown key '{}'", key));
    }
}

bool TomlTable::Bool(std::string_view key) const {
    const auto value = (*_node)[key].value_exact<bool>();
    // Refuse does not return, so past this check the optional holds a value. The other getters
    // rely on the same.
    if (!value) Refuse(key, fmt::format("'{}' must be true or false", key));
    return *value;
}

int TomlTable::Int(std::string_view key, int min) const {
    const auto value = (*_node)[key].value_exact<std::int64_t>();
    // Compared as 64 bits before the cast: 3000000000 is refused here instead of being cut down to
    // some other int.
    if (!value || *value < min || *value > std::numeric_limits<int>::max()) {
        Refuse(key, fmt::format("'{}' must be a whole number of at least {}", key, min));
    }
    return static_cast<int>(*value);
}

float TomlTable::Float(std::string_view key, float min) const {
    // Not value_exact, so that a whole number such as 2 is read as 2.0.
    const auto value = (*_node)[key].value<double>();
    // Written as a negated range because comparisons with NaN are false: NaN is refused, as is
    // infinity.
    if (!value || !(*value >= min && *value <= std::numeric_limits<float>::max())) {
        Refuse(key, fmt::format("'{}' must be a number of at least {}", key, min));
    }
    return static_cast<float>(*value);
}

std::string TomlTable::String(std::string_view key) const {
    const auto value = (*_node)[key].value_exact<std::string>();
    if (!value || value->empty()) Refuse(key, fmt::format("'{}' must be a text", key));
    return *value;
}

std::vector<std::string> TomlTable::Strings(std::string_view key) const {
    const toml::array* array = (*_node)[key].as_array();
    // An empty array does not count as homogeneous, so an empty list is refused too. Once this has
    // passed, as_string() below cannot give null.
    if (!array || !array->is_homogeneous(toml::node_type::string)) {
        Refuse(key, fmt::format("'{}' must be a list of texts", key));
    }
    std::vector<std::string> texts;
    for (const toml::node& element : *array) texts.push_back(element.as_string()->get());
    return texts;
}

int TomlTable::Choice(std::string_view key, std::span<const std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), String(key));
    if (found == names.end()) Refuse(key, fmt::format("'{}' must be one of {}", key, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

TomlTable TomlTable::Table(std::string_view key) const {
    const toml::table* table = (*_node)[key].as_table();
    if (!table) Refuse(key, fmt::format("'{}' must be a table", key));
    return TomlTable(_node->Child(*table));
}

std::vector<TomlTable> TomlTable::Tables(std::string_view key) const {
    const toml::array* array = (*_node)[key].as_array();
    // Also false for an empty array, hence "at least one".
    if (!array || !array->is_array_of_tables()) Refuse(key, fmt::format("at least one [[{}]] is needed", key));
    std::vector<TomlTable> tables;
    for (const toml::node& element : *array) tables.push_back(TomlTable(_node->Child(*element.as_table())));
    return tables;
}

}  // namespace orvalin::content
