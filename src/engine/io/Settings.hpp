#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvalin {

/// The run's configuration, by dotted keys such as "servers.game". The start-up has checked every value.
class Settings {
public:
    static Settings& Instance();

    void Set(const std::string& key, std::string value) { _values[key] = std::move(value); }

    /// A key without a value reads as empty, false or 0.
    const std::string& Text(std::string_view key) const;
    bool Flag(std::string_view key) const { return Text(key) == "true"; }
    int Number(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

/// The address that a setting holds, without a slash at its end, so that a path can follow. Empty when none is set.
std::string ServerAddress(std::string_view settingKey);

}  // namespace orvalin
