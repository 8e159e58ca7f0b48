#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace orvalin::soak {

/// Something that the game must never do.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!condition) throw Finding(fmt::format(otherwise, std::forward<Args>(args)...));
}

}  // namespace orvalin::soak
