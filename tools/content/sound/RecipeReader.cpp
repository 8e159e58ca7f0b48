/*
 * Reads a sound's recipe from TOML and checks keys and ranges on the way. The length is read
 * before the voices, because no voice may have a note that starts after it. Number and Part hold
 * the rules shared by the voices and the effects: a missing number takes its fallback if it has
 * one, and a missing part leaves the default in place. Note text goes to ParseScore, whose errors
 * are reported here under the table's key.
 */
#include "content/sound/RecipeReader.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "content/common/TomlTable.hpp"
#include "content/sound/Filter.hpp"
#include "content/sound/Score.hpp"

namespace orvalin::content {
namespace {

// The order must match the enum Wave, because the result of Choice is cast to it; kFilterKinds and
// FilterKind are tied in the same way.
constexpr std::string_view kWaves[] = {"sine", "triangle", "saw", "square", "noise"};
constexpr std::string_view kFilterKinds[] = {"low", "band", "high"};

// The limits are floats like the value they are compared with, so a feedback written as 0.7 is not
// refused through rounding.
struct Range {
    float Low;
    float High;
};

/// Anything shorter is heard as a click.
constexpr Range kDuration{0.0005F, 120};
// The top lies below half the sample rate, 22050 Hz, as the filter's tangent needs. The bottom is
// above 0 because a voice divides To by From.
constexpr Range kCutoff{20, 16000};

double Number(const TomlTable& table, std::string_view key, Range range, std::optional<double> fallback = {}) {
    // A fallback is not checked against the range: hold defaults to 0, which is below
    // kDuration.Low.
    if (fallback && !table.Has(key)) return *fallback;
    const float value = table.Float(key, range.Low);
    if (value > range.High) table.Refuse(key, fmt::format("'{}' must be at most {}", key, range.High));
    return value;
}

std::optional<TomlTable> Part(const TomlTable& table, std::string_view key,
                              std::initializer_list<std::string_view> keys) {
    // Without the table the caller keeps its defaults, which do nothing: 0 semitones, an index of
    // 0 or an empty optional.
    if (!table.Has(key)) return std::nullopt;
    const TomlTable part = table.Table(key);
    part.AllowOnly(keys);
    return part;
}

std::vector<Note> ReadNotes(const TomlTable& table, double length) {
    try {
        // A voice without a "notes" key plays a single A4.
        std::vector<Note> notes =
            ParseScore(table.Has("notes") ? table.String("notes") : "A4",
                       Number(table, "start", {0, kDuration.High}, 0), Number(table, "step", kDuration, 0.1));
        // A score of nothing but rests gives no notes. This has to be ruled out before back() is
        // called, which needs at least one.
        if (notes.empty()) table.Refuse("notes", "the voice has no notes");
        // Notes are in order of their start, so looking at the last one is enough.
        if (notes.back().Start >= length) table.Refuse("notes", "the last note starts after the sound's end");
        return notes;
    } catch (const std::invalid_argument& error) {
        table.Refuse("notes", error.what());
    }
}

Voice ReadVoice(const TomlTable& table, double length) {
    table.AllowOnly({"wave", "notes", "start", "step", "attack", "hold", "decay", "gain", "pan", "sweep", "fm",
                     "vibrato", "filter"});
    Voice voice{.Shape = table.Has("wave") ? static_cast<Wave>(table.Choice("wave", kWaves)) : Wave::Sine,
                .Notes = ReadNotes(table, length),
                .Level = {Number(table, "attack", kDuration, 0.002), Number(table, "hold", kDuration, 0),
                          Number(table, "decay", kDuration)},
                .Gain = Number(table, "gain", {0.001F, 10}, 1),
                .Pan = Number(table, "pan", {-1, 1}, 0)};
    if (const auto sweep = Part(table, "sweep", {"semitones", "time"})) {
        voice.Glide = {Number(*sweep, "semitones", {-48, 48}), Number(*sweep, "time", kDuration)};
    }
    if (const auto fm = Part(table, "fm", {"ratio", "index", "decay"})) {
        voice.Fm = {Number(*fm, "ratio", {0.1F, 16}), Number(*fm, "index", {0, 10}), Number(*fm, "decay", kDuration)};
    }
    if (const auto vibrato = Part(table, "vibrato", {"rate", "semitones"})) {
        voice.Wobble = {Number(*vibrato, "rate", {0, 100}), Number(*vibrato, "semitones", {0, 12})};
    }
    if (const auto filter = Part(table, "filter", {"kind", "from", "to", "resonance"})) {
        // Read first because it is also the fallback for "to": a filter that gives only "from"
        // keeps a fixed cutoff.
        const double from = Number(*filter, "from", kCutoff);
        voice.Filter = {static_cast<FilterKind>(filter->Choice("kind", kFilterKinds)), from,
                        Number(*filter, "to", kCutoff, from), Number(*filter, "resonance", {0.3F, 10}, Filter::kFlat)};
    }
    return voice;
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& file) {
    const TomlTable table = TomlTable::Load(file);
    table.AllowOnly({"length", "loop", "level", "voice", "echo", "reverb"});
    Recipe recipe{.Length = Number(table, "length", kDuration),
                  .Loops = table.Has("loop") && table.Bool("loop"),
                  .Level = Number(table, "level", {-12, 4}, 0)};
    for (const TomlTable& voice : table.Tables("voice")) recipe.Voices.push_back(ReadVoice(voice, recipe.Length));
    if (const auto echo = Part(table, "echo", {"delay", "feedback", "mix"})) {
        // Feedback below 1 makes the repeats die away. The shortest delay is 441 frames; Repeats
        // needs at least one, as it reads the output before the current frame.
        recipe.TheEcho = {Number(*echo, "delay", {0.01F, 2}), Number(*echo, "feedback", {0, 0.7F}),
                          Number(*echo, "mix", {0, 1})};
    }
    if (const auto reverb = Part(table, "reverb", {"time", "mix"})) {
        // The time must not be 0, because AddReverb divides by it.
        recipe.TheReverb = {Number(*reverb, "time", {0.1F, 4}), Number(*reverb, "mix", {0, 1})};
    }
    return recipe;
}

}  // namespace orvalin::content
