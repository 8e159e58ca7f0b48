#pragma once

#include <stdexcept>

namespace orvalin::app {

/// A reason not to start that lies in the options, the settings or the installation. It says what to do about it.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvalin::app
