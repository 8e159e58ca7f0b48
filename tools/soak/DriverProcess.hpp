#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace orvalin::soak {

/// When to kill a game: at that change to a file of its saves, or after so long, whichever comes first.
struct KillPlan {
    std::optional<int> FileChange;
    std::optional<std::chrono::microseconds> Delay;
};

/// The game was killed as planned.
struct Killed {};

/// A real orvalin-drive, in a process of its own, on an existing data folder.
class DriverProcess {
public:
    DriverProcess(const std::string& program, const std::string& dataFolder, KillPlan plan = {});
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    /// Gives the line of JSON that answers. Throws `Killed` once the process is dead of SIGKILL, and `Finding` if the
    /// command fails, or the game logs anything or ends by itself.
    std::string Ask(const std::string& command);

private:
    std::string ReadLine();
    void CountFileChanges();
    bool IsTimeToKill() const;
    void Kill();

    KillPlan _plan;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    int _fileChanges = 0;
    pid_t _process = 0;
    int _socket = -1;
    int _watch = -1;
    std::string _received;
};

}  // namespace orvalin::soak
