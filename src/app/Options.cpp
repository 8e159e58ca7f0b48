/*
 * Declares the command line's options and turns their texts into an Options value. Each text goes
 * through a converter that either returns a usable value or throws StartError, so later code
 * needn't check the ranges again. Help and version requests end in an empty result, and the
 * parser's own errors are turned into StartError too.
 */
#include "app/Options.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Identity.hpp"
#include "app/SettingCatalogue.hpp"
#include "app/StartError.hpp"
#include "engine/core/ParseNumber.hpp"
#include "platform/desktop/Locale.hpp"

namespace orvalin::app {
namespace {

// Both limits are themselves allowed, for the width as well as the height.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

Vec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // A side that is not a number becomes 0, which is below kMinSide, so the one range check below
    // also catches malformed text. 720x1280 splits at index 3 into 720 and 1280; plain 720 has no
    // cross, gets a height of 0 and is refused.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kMinSide || std::max(width, height) > kMaxSide) {
        throw StartError(fmt::format("--size needs a width and a height from {} to {}, such as 720x1280, not '{}'",
                                     kMinSide, kMaxSide, text));
    }
    return {width, height};
}

std::uint32_t ParseSeed(std::string_view text) {
    // Tests whether there is a number and not what it is, so a seed of 0 is accepted.
    if (const auto seed = ParseNumber<std::uint32_t>(text)) return *seed;
    throw StartError(fmt::format("--seed needs a whole number from 0 to {}, not '{}'", UINT32_MAX, text));
}

std::string CheckLocale(const std::string& text) {
    // Returns the text as it was given. Parsing only proves it valid here, and Launch parses it
    // again when it chooses the locale.
    if (platform::Locale::Parse(text)) return text;
    throw StartError(fmt::format("--locale needs a locale such as ko_KR, not '{}'", text));
}

Ticks ParseMoment(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    // A 0 in the shape stands for any digit; every other character must match exactly.
    const auto fits = [](char given, char shape) {
        return shape == '0' ? given >= '0' && given <= '9' : given == shape;
    };
    if (std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) {
        // The number is dereferenced without a check. That holds because the comparison above has
        // matched the length and found digits at each of these places.
        const auto field = [text](int at, int length = 2) { return *ParseNumber<int>(text.substr(at, length)); };
        // 2026-02-30T10:00:00 fits the shape, but is refused because it comes back as another day.
        // The month is tested first, so a month of 0 or 13 never reaches ToTicks.
        const DateTime moment{field(0, 4), field(5), field(8), field(11), field(14), field(17)};
        // A day or a time that doesn't exist comes back as another.
        if (moment.Month >= 1 && moment.Month <= 12 && DateTime::FromTicks(moment.ToTicks()) == moment) {
            return moment.ToTicks();
        }
    }
    throw StartError(fmt::format("--now needs a date and time such as 2026-03-01T10:00:00, not '{}'", text));
}

std::string DescribeSettings() {
    std::string text = "Settings:";
    for (const SettingInfo& setting : SettingCatalogue()) {
        // Pads the key to 28 characters to line up the help. A longer key isn't cut, but pushes
        // its help to the right.
        text += fmt::format("\n  {:<28}{}", setting.Key, setting.Help);
        if (!setting.Default.empty()) text += fmt::format(" [{}]", setting.Default);
    }
    return text;
}

void Declare(CLI::App& parser, Program program, Options& options) {
    const auto add = [&parser](const char* name, const char* value, const char* help, auto& field, auto convert) {
        // Runs during parsing and writes through a reference, so the Options given to Declare must
        // outlive the parse.
        const auto store = [&field, convert, name](const std::string& text) {
            // An empty text in Options means that the option was not given, so an explicit empty
            // value would be silently ignored without this check.
            if (text.empty()) throw StartError(fmt::format("{} needs a value that is not empty", name));
            field = convert(text);
        };
        // A repeated option is no error and its last value holds: --seed 1 --seed 2 gives 2.
        parser.add_option_function<std::string>(name, store, help)->type_name(value)->take_last();
    };
    const std::identity asItIs;

    add("--data-dir", "DIR", "Keep the saves, preferences and cache here", options.DataFolder, asItIs);
    add("--settings", "FILE", "Read settings from this TOML file", options.SettingsFile, asItIs);
    // Each --set takes exactly one value and may be repeated, which adds to the list. Without the
    // limit, one --set would also swallow the words after it.
    parser.add_option("--set", options.Assignments, "Change one setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    add("--size", "WxH", "The screen's size in pixels", options.Size, ParseSize);
    add("--seed", "N", "Seed the random source", options.Seed, ParseSeed);
    add("--locale", "LOCALE", "Language and country, such as ko_KR", options.Locale, CheckLocale);
    add("--resources", "DIR", "Look here before the packaged resources", options.ResourceFolder, asItIs);
    // The game doesn't know --now at all and refuses it as an unknown option.
    if (program == Program::Driver) {
        add("--now", "TIME", "Start the clock at a time such as 2026-03-01T10:00:00", options.Now, ParseMoment);
    }
    parser.add_flag("--dev", options.IsDevelopment, "Turn on the development keys and the full log");
    parser.set_version_flag("--version", fmt::format("{} {}", NameOf(program), kAppVersion),
                            "Print the version and exit");
    parser.footer(DescribeSettings());
}

}  // namespace

const char* NameOf(Program program) {
    return program == Program::Game ? "orvalin" : "orvalin-drive";
}

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    const char* const purpose = program == Program::Game
                                    ? "A ball-and-brick game."
                                    : "Runs Orvalin without a window: one command a line in, one line of JSON out.";
    CLI::App parser(purpose, NameOf(program));
    Options options;
    Declare(parser, program, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // The parser reports a request for help or the version by throwing. Success derives from
        // ParseError, so its handler must stay ahead of the other one, or such requests would be
        // treated as errors.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(fmt::format("{}; see {} --help", error.what(), NameOf(program)));
    }
    return options;
}

}  // namespace orvalin::app
