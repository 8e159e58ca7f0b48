#pragma once

#include <string>

namespace orvalin {

/// Both change only the ASCII letters, whatever the locale, and so leave UTF-8 intact.
inline std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

inline std::string ToUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

}  // namespace orvalin
