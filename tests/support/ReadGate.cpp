/*
 * Blocks chosen reads on a condition variable until the gate opens, and counts reads so that the
 * gate outlives them.
 */
#include "support/ReadGate.hpp"

namespace orvalin {

ReadGate::~ReadGate() {
    // Comes before the wait, as a held read could not end while the gate is shut.
    Open();
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return _readsUnderWay == 0; });
}

void ReadGate::Open() {
    const std::scoped_lock lock(_lock);
    _isOpen = true;
    _changed.notify_all();
}

bool ReadGate::WasReadOnItsOwnThread() {
    const std::scoped_lock lock(_lock);
    return _wasReadOnItsOwnThread;
}

void ReadGate::Enter(const std::string& path) {
    std::unique_lock lock(_lock);
    // Counted before any early return, since Leave counts down for every read, held or not.
    ++_readsUnderWay;
    if (!path.ends_with(_ending)) return;
    if (std::this_thread::get_id() == _ownThread) {
        _wasReadOnItsOwnThread = true;
        return;
    }
    _changed.wait(lock, [this] { return _isOpen; });
}

void ReadGate::Leave() {
    const std::scoped_lock lock(_lock);
    --_readsUnderWay;
    _changed.notify_all();
}

}  // namespace orvalin
