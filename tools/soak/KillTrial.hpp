#pragma once

#include <string>

namespace orvalin::soak {

struct KillTally {
    int Kills = 0;
    /// Kills that left a file half written.
    int InsideAWrite = 0;
    /// Kills that left an order paid and not yet completed.
    int WithAnOpenOrder = 0;
    int Purchases = 0;
    /// How often the gold was compared with what had been paid for.
    int Audits = 0;
};

/// Kills the driver so many times while it buys, delivers and saves. Throws `Finding` if a start finds a file damaged
/// or gone, or the player has more or less than was paid for. It works in `folder`, which it empties first.
KillTally RunKillTrial(const std::string& driverProgram, const std::string& folder, int kills, int seed);

}  // namespace orvalin::soak
