#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "services/analytics/AnalyticsBackend.hpp"

namespace orvalin {
class Clock;
class Files;
}  // namespace orvalin

namespace orvalin::platform {

/// A file of events, one JSON object a line. When it reaches its limit, the older half goes. Safe on any thread.
class EventFile {
public:
    static constexpr std::size_t kDefaultLimit = 1 << 20;

    EventFile(Files& files, const Clock& clock, std::string path, std::size_t limit = kDefaultLimit)
        : _files(files), _clock(clock), _path(std::move(path)), _limit(limit) {}

    /// An event that can't be written is lost, whatever the failure; only the first of a series is logged.
    void Write(std::string_view service, std::string_view event, const services::AnalyticsParameters& values);

private:
    void DropOlderHalf();

    Files& _files;
    const Clock& _clock;
    const std::string _path;
    const std::size_t _limit;
    std::mutex _lock;
    bool _isFailing = false;
};

}  // namespace orvalin::platform
