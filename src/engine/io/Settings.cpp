/*
 * Keeps settings as text and converts them on each request.
 */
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
    // Text that is no number, or is out of range, leaves `value` at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string ServerAddress(std::string_view settingKey) {
    const std::string& address = Settings::Instance().Text(settingKey);
    // Without a character other than '/', npos + 1 wraps to 0 and the result is empty.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

}  // namespace orvalin
