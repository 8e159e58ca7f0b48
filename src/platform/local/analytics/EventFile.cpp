#include "platform/local/analytics/EventFile.hpp"

#include "data/codec/Json.hpp"
#include "engine/core/DateText.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Files.hpp"

namespace orvalin::platform {

void EventFile::Write(std::string_view service, std::string_view event, const services::AnalyticsParameters& values) {
    using data::Json::Value;
    Value table = Value::object();
    for (const services::AnalyticsParameter& parameter : values) {
        std::visit([&](const auto& value) { table[parameter.Name] = value; }, parameter.Value);
    }
    const Value entry{
        {"time", ToText(DateTime::FromTicks(_clock.Now()))}, {"service", service}, {"event", event}, {"values", table}};
    const std::string line = data::Json::ToText(entry) + '\n';

    const std::scoped_lock lock(_lock);
    try {
        if (_files.Size(_path).value_or(0) + line.size() > _limit) DropOlderHalf();
        _files.Append(_path, AsBytes(line));
        _isFailing = false;
    } catch (const std::runtime_error& failure) {
        // A `FatalError` too: an ad's revenue is logged on a worker thread, which it would end without its line. The
        // next write of a save stops the game instead.
        if (!std::exchange(_isFailing, true)) Log::Warning("{}", failure.what());
    }
}

void EventFile::DropOlderHalf() {
    // Never through a link, which would copy what it leads to into the folder.
    const Bytes content = _files.ReadOwn(_path, 2 * _limit).value_or(Bytes());
    const std::string_view text = AsText(content);
    const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), _limit / 2));
    _files.Write(_path, AsBytes(lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1)));
}

}  // namespace orvalin::platform
