#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace orvalin {

/// Holds the reads of the files whose paths end so, as a hung network folder would, until it is opened. A read on the
/// thread that made the gate goes through at once and is noted, so that code that reads there fails its test rather
/// than hangs it.
class ReadGate {
public:
    explicit ReadGate(std::string ending) : _ending(std::move(ending)) {}
    /// Opens, and waits for the reads that are under way to end.
    ~ReadGate();
    ReadGate(const ReadGate&) = delete;
    ReadGate& operator=(const ReadGate&) = delete;

    /// Runs a read of the path, once the gate lets it.
    template <class Read>
    auto Through(const std::string& path, Read read) {
        Enter(path);
        const struct Leaving {
            ReadGate& Gate;
            ~Leaving() { Gate.Leave(); }
        } leaving{*this};
        return read();
    }

    void Open();
    bool WasReadOnItsOwnThread();

private:
    void Enter(const std::string& path);
    void Leave();

    const std::string _ending;
    const std::thread::id _ownThread = std::this_thread::get_id();
    std::mutex _lock;
    std::condition_variable _changed;
    bool _isOpen = false;
    bool _wasReadOnItsOwnThread = false;
    int _readsUnderWay = 0;
};

}  // namespace orvalin
