/*
 * Turns a line of text into timed notes, word by word. Each word except a bar line moves the
 * position on by one step. A hold writes its time back into notes already in the list, so the
 * index where the last word's notes began is kept.
 */
#include "content/sound/Score.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace orvalin::content {
namespace {

constexpr double kConcertPitch = 440;
// Keys count semitones from C0, which makes A4 57.
constexpr int kConcertKey = 4 * 12 + 9;
// A letter's index is its distance from C in semitones, with spaces for the keys between: F is 5,
// A is 9.
constexpr std::string_view kKeysOfAnOctave = "C D EF G A B";

double ParsePitch(const std::string& word) {
    const auto isNumber = [](std::string_view text, std::size_t mostDigits) {
        return !text.empty() && text.size() <= mostDigits && text.find_first_not_of("0123456789") == text.npos;
    };
    if (isNumber(word, 4)) return std::stod(word);

    const std::size_t letter = word.empty() ? word.npos : kKeysOfAnOctave.find(word[0]);
    const int accidental = word.find('#') == 1 ? 1 : word.find('b') == 1 ? -1 : 0;
    const std::string octave = letter == word.npos ? "" : word.substr(accidental == 0 ? 1 : 2);
    if (!isNumber(octave, 1)) throw std::invalid_argument("\"" + word + "\" is not a note");
    const int key = std::stoi(octave) * 12 + static_cast<int>(letter) + accidental;
    // For "Bb3" the key is 36 + 11 - 1 = 46, 11 semitones under A4, or about 233 Hz.
    return kConcertPitch * std::exp2((key - kConcertKey) / 12.0);
}

}  // namespace

std::vector<Note> ParseScore(std::string_view text, double start, double step) {
    std::vector<Note> notes;
    std::size_t sounding = 0;
    int position = 0;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (std::size_t i = sounding; i < notes.size(); ++i) notes[i].Tie += step;
        } else {
            sounding = notes.size();
            // A rest adds no notes but has already moved `sounding` to the end, so a "-" after it
            // lengthens nothing.
            std::istringstream chord(word == "." ? "" : word);
            for (std::string pitch; std::getline(chord, pitch, '+');) {
                notes.push_back({.Start = start + position * step, .Frequency = ParsePitch(pitch)});
            }
        }
        ++position;
    }
    return notes;
}

}  // namespace orvalin::content
