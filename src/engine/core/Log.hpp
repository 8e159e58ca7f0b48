#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FatalError.hpp"

/// The log, written to standard error. Safe to use from any thread.
namespace orvalin::Log {

enum class Level { Info, Warning, Error, Off };

/// Lines below the threshold are not printed. It starts at `Warning`.
void SetThreshold(Level level);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a step whose failure must not reach its caller: the failure is logged and the game goes on. A `FatalError`
/// goes through.
template <class Step>
void Guard(Step&& step) {
    try {
        step();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Write(Level::Error, failure.what());
    }
}

/// Hears every line that its own thread logs, whatever the threshold, for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);

    Callback _callback;
    Listener* _outer;
};

}  // namespace orvalin::Log
