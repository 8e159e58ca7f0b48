#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "drive/Driver.hpp"
#include "engine/core/Log.hpp"
#include "harness/CannedWeb.hpp"
#include "soak/Census.hpp"

namespace orvalin::drive {
class Arguments;
}

namespace orvalin::soak {

/// The game, moved only by lines of text, so that the script of a run replays it. Each line is written down before it
/// is carried out, and the invariants are checked after it. docs/soak.md lists the lines that it adds to the driver's.
class ScriptedGame {
public:
    /// Keeps the saves and "script.txt" in the folder, which it empties first.
    explicit ScriptedGame(const std::string& folder);

    /// Throws `Finding` when the line fails, an error is logged or an invariant is broken.
    void Do(const std::string& line);

    /// Lets frames pass until the condition holds, at most so many.
    void RunUntil(const std::function<bool()>& condition, int maxFrames);

    bool IsRunning() const { return _driver && !_driver->HasQuit(); }
    /// Over all starts.
    std::int64_t FrameCount() const;
    /// The first and the latest of this run of the game, from "rest".
    const std::optional<Census>& FirstCensus() const { return _firstCensus; }
    const Census& LastCensus() const { return _lastCensus; }

private:
    /// False for a line that is the driver's.
    bool DoOwn(const std::string& line);
    void Start(drive::Arguments& arguments);
    void Kill();
    void SetNetwork(drive::Arguments& arguments);
    void Rest();
    void Check();

    app::Options _options;
    std::ofstream _script;
    harness::CannedWeb _network;
    std::optional<std::string> _firstError;
    Log::Listener _listener;
    /// Every fault that has been on since the start, since its error may come later.
    std::string _faults;
    std::optional<Census> _firstCensus;
    Census _lastCensus;
    std::int64_t _earlierFrames = 0;
    std::optional<drive::Driver> _driver;
};

}  // namespace orvalin::soak
