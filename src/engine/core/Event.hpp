#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.hpp"

namespace orvalin {

/// A list of listeners. They may change the list while it is being raised; a failing one is logged and skipped.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { _entries.push_back({nullptr, std::move(listener)}); }

    /// Adds the listener in place of any that `owner` added before.
    void Add(const void* owner, Listener listener) {
        Remove(owner);
        _entries.push_back({owner, std::move(listener)});
    }

    /// Makes this the only listener.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }

    void Remove(const void* owner) {
        std::erase_if(_entries, [owner](const Entry& entry) { return entry.Owner == owner; });
    }

    void Clear() { _entries.clear(); }

    void Raise(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(_entries)) Log::Guard([&] { entry.Call(args...); });
    }

private:
    struct Entry {
        const void* Owner;
        Listener Call;
    };

    std::vector<Entry> _entries;
};

}  // namespace orvalin
