#pragma once

#include <string_view>

namespace orvalin::data {

// A record lists its stored fields once, in a function that serves both reading and writing. It is stored either as an
// array, where a field's position is its key, or as a map from names to values:
//
//     static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.ID, kUnusedKey, self.Price); }
//     static void Fields(auto& self, auto& codec) { codec.NameKeyed(Named{"seq", self.seq}); }

/// A field of a name-keyed record.
template <class T>
struct Named {
    std::string_view Name;
    T& Value;
};

template <class T>
Named(std::string_view, T&) -> Named<T>;

/// A position of an index-keyed record that carries no field: written as nil, skipped on reading.
struct UnusedKey {};
inline constexpr UnusedKey kUnusedKey;

}  // namespace orvalin::data
