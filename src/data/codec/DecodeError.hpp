#pragma once

#include <stdexcept>

namespace orvalin::data {

/// Bytes that are malformed, or that do not hold what was expected of them.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvalin::data
