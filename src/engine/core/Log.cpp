/*
 * Hands each line first to the listeners of the calling thread, from the innermost outwards, and
 * then to one logger that all threads share. Only that logger applies the threshold.
 */
#include "engine/core/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace orvalin::Log {
namespace {

// Head of a list linked through `_outer`. Each thread has its own, so walking it needs no lock.
thread_local Listener* innermostListener = nullptr;

spdlog::level::level_enum Convert(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Off: break;
    }
    return spdlog::level::off;
}

spdlog::logger& Logger() {
    // Built on first use, which the language makes safe when several threads arrive at once.
    static spdlog::logger logger = [] {
        spdlog::logger created("orvalin", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        created.set_pattern("%T.%e %^%l%$: %v");
        created.set_level(spdlog::level::warn);
        return created;
    }();
    return logger;
}

}  // namespace

void SetThreshold(Level level) {
    Logger().set_level(Convert(level));
}

void Write(Level level, std::string_view line) {
    for (const Listener* listener = innermostListener; listener; listener = listener->_outer) {
        listener->_callback(level, line);
    }
    Logger().log(Convert(level), spdlog::string_view_t(line.data(), line.size()));
}

Listener::Listener(Callback callback) : _callback(std::move(callback)), _outer(innermostListener) {
    innermostListener = this;
}

Listener::~Listener() {
    // Follows the links themselves and not the listeners, so the head and an inner `_outer` are
    // mended alike, and listeners may end in any order. It must run on the thread that created the
    // listener, since only that list holds it.
    Listener** link = &innermostListener;
    while (*link != this) link = &(*link)->_outer;
    *link = _outer;
}

}  // namespace orvalin::Log
