#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace orvalin::data {

/// A string of the saves, which tell an absent text (nil) from an empty one. The game need not care: it is absent until
/// it is given a value, and reads as empty until then.
class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(std::string text) : std::string(std::move(text)), _assigned(true) {}
    NullableString(std::string_view text) : NullableString(std::string(text)) {}
    NullableString(const char* text) : NullableString(std::string(text)) {}

    bool IsAbsent() const { return !_assigned && empty(); }

private:
    bool _assigned = false;
};

}  // namespace orvalin::data
