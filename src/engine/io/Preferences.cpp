/*
 * Loads whole numbers and strings from a JSON object into a map, answers from memory, and rewrites
 * the entire file in Flush after a change. A damaged file must be copied aside before it is
 * written over: the constructor tries at once, and Flush tries again while that has not succeeded.
 */
#include "engine/io/Preferences.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/BrokenCopy.hpp"

namespace orvalin {
namespace {

/// A few dozen keys take a kilobyte.
constexpr std::size_t kLimit = 1 << 20;

template <class T, class Values>
const T* Find(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(Files& files, std::string path) : _files(files), _path(std::move(path)) {
    const std::optional<Bytes> content = _files.ReadKept(_path, kLimit);
    if (!content) return;
    try {
        const nlohmann::json stored = nlohmann::json::parse(*content);
        // Throws when the root is no object, so a file holding "[1]" counts as damaged too.
        for (const auto& [key, value] : stored.get_ref<const nlohmann::json::object_t&>()) {
            // Skips what doesn't fit an int: 3000000000 would turn into -1294967296, which differs
            // from its double.
            if (value.is_number_integer() && value.get<double>() == value.get<int>()) _values[key] = value.get<int>();
            if (value.is_string()) _values[key] = value.get<std::string>();
        }
    } catch (const std::exception& failure) {
        Log::Warning("The preferences in '{}' are damaged and start afresh: {}", _path, failure.what());
        _values.clear();
        _awaitsBrokenCopy = true;
        Log::Guard([this] { CopyAsideIfBroken(); });
    }
}

void Preferences::CopyAsideIfBroken() {
    if (!_awaitsBrokenCopy) return;
    CopyBrokenAside(_files, _path, kLimit);
    _awaitsBrokenCopy = false;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(_values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // An equal value leaves the store unchanged and spares a write. The type counts as well: 1 and
    // "1" differ.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _isDirty = true;
}

bool Preferences::Flush() {
    if (!_isDirty) return true;
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    Log::Guard([&] {
        CopyAsideIfBroken();
        // Without `replace`, a single string with invalid UTF-8 would make dump throw and keep all
        // preferences from being saved.
        _files.Write(_path, AsBytes(stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n'));
        // Reached only if the copy and the write both succeeded; otherwise the next Flush tries
        // again.
        _isDirty = false;
    });
    return !_isDirty;
}

}  // namespace orvalin
