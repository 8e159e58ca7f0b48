#pragma once

#include <stdexcept>

namespace orvalin::drive {

/// A command that could not be carried out. The driver goes on.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvalin::drive
