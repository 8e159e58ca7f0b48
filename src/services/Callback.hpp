#pragma once

#include <functional>
#include <utility>

namespace orvalin::services {

/// Runs a callback if there is one. It runs a copy, so the callback may clear or replace the field that holds it.
template <class... Parameters, class... Args>
void Notify(std::function<void(Parameters...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Clears a one-shot callback and then runs it, so that it can install the next one.
template <class... Parameters, class... Args>
void NotifyOnce(std::function<void(Parameters...)>& callback, Args&&... args) {
    Notify(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

}  // namespace orvalin::services
