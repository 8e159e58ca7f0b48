#pragma once

#include <string>

#include "data/Enumerations.hpp"
#include "data/save/PlayRecordInfo.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::board {

/// How one play of a stage went. Whoever sends it on adds who played, where, and on which version.
struct StageReport {
    /// Counted from 1.
    int Level = 0;
    /// A stage won after a last chance does not count as won here.
    bool IsSuccess = false;
    int BallCount = 0;
    int TurnDownCount = 0;
    std::string BallDataID;
    int DestroyedBlockCount = 0;
    int TotalBlockCount = 0;
    int Score = 0;
    /// The gold, the item uses and the last chances.
    data::PlayRecordInfo Record;
};

/// What the board asks of the application around it. This base does nothing, so that the board also runs alone.
class BoardServices {
public:
    static BoardServices& Instance() { return Singleton<BoardServices>(); }

    static void Install(std::unique_ptr<BoardServices> services) {
        SingletonStore::Current().Drop<BoardServices>();
        SingletonStore::Current().Adopt(std::move(services));
    }

    virtual ~BoardServices() = default;

    /// The counted input block. Hold an `InputBlock` rather than pairing the calls by hand.
    virtual void SetPreventEmpty(bool /*isActive*/) {}

    /// Queues the progress report for the game server.
    virtual void ReportProgress(const StageReport& /*report*/) {}

    /// The player has started a stage beyond all that they had started before.
    virtual void LogEventLevelStart(data::GameModeType /*mode*/, int /*stageIndex*/) {}

    /// A milestone stage was won: the event goes to analytics and then to attribution, each with a count of "1".
    virtual void LogMilestone(const std::string& /*eventName*/) {}
};

}  // namespace orvalin::board
