#pragma once

#include <string>

namespace orvalin::services {

/// Removes the white space at both ends; addresses are typed into the servers by hand.
inline void Trim(std::string& text) {
    constexpr char kWhiteSpace[] = " \t\n\v\f\r";
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    text.erase(0, text.find_first_not_of(kWhiteSpace));
}

}  // namespace orvalin::services
