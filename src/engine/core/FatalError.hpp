#pragma once

#include <stdexcept>

namespace orvalin {

/// A failure after which the game must not go on, such as a save that exists but can't be read, which going on would
/// write over. `Log::Guard` lets it through, so that it ends the program with its one line.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvalin
