#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvalin::soak {

/// How often random play has got to each popup and control, so that a clean run means something.
struct Coverage {
    using Counts = std::map<std::string, int>;

    /// Takes in, with a count of 0, whatever the running game has.
    void ListWhatExists();

    static std::vector<std::string> Missed(const Counts& counts);

    Counts Popups;
    Counts Controls;
};

}  // namespace orvalin::soak
