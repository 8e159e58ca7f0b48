#pragma once

#include <array>
#include <functional>
#include <string>

namespace orvalin::services {

/// How one play of a stage went.
struct ProgressReport {
    std::string BundleID;
    std::string MUID;
    std::string Version;
    /// The stage index.
    int Level = 0;
    bool IsSuccess = false;
    int BallCount = 0;
    int TurnDownCount = 0;
    std::string BallDataID;
    int LevelGold = 0;
    std::string Nation;
    int LastChanceCount = 0;
    int DestroyedBlockCount = 0;
    int TotalBlockCount = 0;
    int Score = 0;
    /// The four game items, then the undo.
    std::array<int, 5> ItemUseCounts{};

    /// A report with the app, the player, the version and the country filled in.
    static ProgressReport ForThisPlayer();
};

/// The client of the game server.
class AccountManager {
public:
    static AccountManager& Instance();

    /// Queues the report. `onComplete` gets true when the server accepts it, and false after each failed attempt and
    /// for an unreadable reply; it is not called when the server declines.
    void LevelSet(const ProgressReport& report, std::function<void(bool)> onComplete);
};

}  // namespace orvalin::services
