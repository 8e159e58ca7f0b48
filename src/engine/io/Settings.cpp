#include "engine/io/Settings.hpp"

#include <charconv>

namespace orvalin {

const std::string& Settings::Text(std::string_view key) const {
    static const std::string kUnset;
    const auto found = _values.find(key);
    return found == _values.end() ? kUnset : found->second;
}

int Settings::Number(std::string_view key) const {
    const std::string& text = Text(key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace orvalin
