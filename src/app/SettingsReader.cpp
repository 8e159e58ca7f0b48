/*
 * Builds the settings in three layers, each written over the last: defaults, file, then
 * assignments. Every value becomes text and goes through Assign, which looks up its key, checks it
 * against the rule for its type and stores it. Failures name the place that the value came from,
 * so that the player knows where to look.
 */
#include "app/SettingsReader.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "app/SettingCatalogue.hpp"
#include "app/StartError.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/io/Device.hpp"
#include "engine/io/DiskFiles.hpp"
#include "platform/local/LocalFaults.hpp"

namespace orvalin::app {
namespace {

// The most that is read of a settings file: 1,048,576 bytes.
constexpr std::size_t kSettingsLimit = 1 << 20;

// What a setting's type demands: the TOML type it must have in a file, the words that complete
// "must be" in the error, and the check of its text.
struct TypeRule {
    toml::node_type InFile;
    std::string_view Wanted;
    bool (*Accepts)(std::string_view value);
};

bool IsWithin(std::string_view text, int min, int max) {
    const std::optional<int> number = ParseNumber<int>(text);
    return number && *number >= min && *number <= max;
}

TypeRule RuleOf(SettingType type) {
    using Node = toml::node_type;
    using Value = std::string_view;
    switch (type) {
        case SettingType::Address:
            return {Node::string, "an http or https address",
                    [](Value value) { return value.empty() || Device::IsWebAddress(value); }};
        // Only these exact lower-case words count, so True, yes and 1 are refused from --set.
        case SettingType::Flag:
            return {Node::boolean, "true or false", [](Value value) { return value == "true" || value == "false"; }};
        case SettingType::Port:
            return {Node::integer, "a number from 1 to 65535",
                    [](Value value) { return IsWithin(value, 1, UINT16_MAX); }};
        case SettingType::Count:
            return {Node::integer, "a whole number from 0 up",
                    [](Value value) { return IsWithin(value, 0, INT32_MAX); }};
        case SettingType::Faults:
            return {Node::string, "names of faults joined by commas, such as ad_load,purchase",
                    [](Value value) { return platform::LocalFaults::Parse(value).has_value(); }};
        // Leaves the switch for the rule below it, which accepts any text. There is no default
        // label, so a compiler can warn when a new type has no case.
        case SettingType::Text: break;
    }
    return {Node::string, "a text", [](Value) { return true; }};
}

/// `place` tells the player where the value came from. A value from a file also has a type of its own.
void Assign(Settings& settings, std::string_view place, const std::string& key, std::string value,
            std::optional<toml::node_type> typeInFile = {}) {
    const auto catalogue = SettingCatalogue();
    const auto setting = std::find_if(catalogue.begin(), catalogue.end(), [&](auto& each) { return each.Key == key; });
    if (setting == catalogue.end()) {
        throw StartError(fmt::format("{}: there is no setting '{}'; --help lists them", place, key));
    }
    const TypeRule rule = RuleOf(setting->Type);
    // Defaults and --set have no type in a file, so value_or makes the second test pass for them.
    // A port written as "8088" in a file has acceptable text but is a string where an integer is
    // wanted, so it fails.
    if (!rule.Accepts(value) || typeInFile.value_or(rule.InFile) != rule.InFile) {
        // An empty optional equals no type, so the hint about quotes appears only for values from
        // a file.
        const bool isQuoted = typeInFile == toml::node_type::string && rule.InFile != toml::node_type::string;
        throw StartError(
            fmt::format("{}: '{}' must be {}{}", place, key, rule.Wanted, isQuoted ? ", without quotes" : ""));
    }
    settings.Set(key, std::move(value));
}

std::string TextOf(const toml::node& node) {
    if (const auto* flag = node.as_boolean()) return flag->get() ? "true" : "false";
    if (const auto* number = node.as_integer()) return std::to_string(number->get());
    // No rule wants a float, a date or an array, so whatever text such a node gives here, Assign
    // refuses it by its type.
    return node.value_or(std::string());
}

void AssignTable(Settings& settings, const std::string& path, const toml::table& table, const std::string& prefix) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* inner = node.as_table()) {
            // Nested tables add their names to the prefix: for banner under [ads], the inner call
            // gets "ads." and builds ads.banner. An unknown table is noticed only through the keys
            // in it.
            AssignTable(settings, path, *inner, key + '.');
        } else {
            Assign(settings, fmt::format("{}:{}", path, node.source().begin.line), key, TextOf(node), node.type());
        }
    }
}

toml::table ParseFile(const std::string& path) {
    try {
        const std::optional<Bytes> content = DiskFiles().Read(path, kSettingsLimit);
        if (!content) throw StartError(fmt::format("There is no settings file '{}'; check --settings", path));
        // The path is passed along only to label the source; the text has already been read.
        return toml::parse(AsText(*content), path);
    } catch (const FileError& error) {
        throw StartError(fmt::format("{}; check --settings", error.what()));
    } catch (const toml::parse_error& error) {
        throw StartError(fmt::format("{}:{}: mend this line, which is not valid TOML ({})", path,
                                     error.source().begin.line, error.description()));
    }
}

}  // namespace

Settings ReadSettings(const Options& options) {
    Settings settings;
    for (const SettingInfo& setting : SettingCatalogue()) {
        // Defaults come first, so every key in the catalogue has a value even when neither the
        // file nor --set names it.
        Assign(settings, "Default", std::string(setting.Key), std::string(setting.Default));
    }
    if (!options.SettingsFile.empty()) AssignTable(settings, options.SettingsFile, ParseFile(options.SettingsFile), "");
    for (const std::string& assignment : options.Assignments) {
        // Splits at the first equals sign only, so ads.mediation_name=a=b sets the value a=b.
        // Nothing after the sign is an empty value, which is allowed where the type accepts one.
        const std::size_t equals = assignment.find('=');
        if (equals == assignment.npos) throw StartError(fmt::format("--set needs KEY=VALUE, not '{}'", assignment));
        Assign(settings, "--set", assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return settings;
}

}  // namespace orvalin::app
