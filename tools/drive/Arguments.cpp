/*
 * Takes a line of text apart from left to right. Word removes the next word from _rest, and the
 * typed readers build on it, so the order of calls is the order of the arguments. Input that does
 * not fit throws DriveError.
 */
#include "drive/Arguments.hpp"

#include <fmt/core.h>

#include "drive/DriveError.hpp"
#include "engine/core/LetterCase.hpp"
#include "engine/core/ParseNumber.hpp"

namespace orvalin::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
/// A drag may leave the screen, though not by much.
constexpr double kFarthestPoint = 100'000;

std::string_view Trimmed(std::string_view text) {
    // For text of blanks alone the search gives npos; the minimum turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

// Gives an empty view when nothing is left. The view points into the caller's text, which must
// outlive it.
std::string_view Arguments::Word() {
    _rest = Trimmed(_rest);
    const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
    _rest.remove_prefix(word.size());
    return word;
}

// Keeps inner blanks, so a path may contain spaces.
std::string_view Arguments::Rest() {
    const std::string_view rest = Trimmed(_rest);
    if (rest.empty()) throw DriveError("expected a path");
    _rest = {};
    return rest;
}

double Arguments::Number(double min, double max) {
    const std::string_view word = Word();
    const std::optional<double> number = ParseNumber<double>(word.substr(word.starts_with('+') ? 1 : 0));
    // NaN fails both comparisons and is refused too.
    if (number && *number >= min && *number <= max) return *number;
    throw DriveError(fmt::format("expected a number from {} to {}, not '{}'", min, max, word));
}

int Arguments::Count() {
    const std::string_view word = Word();
    // -1 stands for unreadable text, so "x" and "-3" meet the same error.
    if (const int count = ParseNumber<int>(word).value_or(-1); count >= 0) return count;
    throw DriveError(fmt::format("expected a whole number from 0 up, not '{}'", word));
}

Vec2 Arguments::Point() {
    const double x = Number(-kFarthestPoint, kFarthestPoint);
    return {x, Number(-kFarthestPoint, kFarthestPoint)};
}

Key Arguments::KeyName() {
    const std::string name = ToLower(std::string(Word()));
    if (name == "escape" || name == "back") return Key::Back;
    if (name == "space") return Key::Space;
    // "3" gives Digit1 + 2, so the digit keys must be consecutive.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit1) + name[0] - '1');
    throw DriveError(fmt::format("expected escape, space or a digit from 1 to 9, not '{}'", name));
}

// Call it after the last argument, or surplus words go unnoticed.
void Arguments::End() {
    if (const std::string_view extra = Word(); !extra.empty())
        throw DriveError(fmt::format("did not expect '{}'", extra));
}

}  // namespace orvalin::drive
