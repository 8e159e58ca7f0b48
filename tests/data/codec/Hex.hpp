#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/Bytes.hpp"

namespace orvalin::data {

/// Bytes written as pairs of hexadecimal digits, with 'quoted' runs of text and any spaces between them.
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\'') {
            while (text[++at] != '\'') bytes.push_back(text[at]);
        } else if (std::isxdigit(text[at])) {
            bytes.push_back(std::stoi(std::string(text.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

}  // namespace orvalin::data
