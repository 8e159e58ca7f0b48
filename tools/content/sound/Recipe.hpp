#pragma once

#include <optional>
#include <vector>

namespace orvalin::content {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { Low, Band, High };

struct Note {
    double Start = 0;
    double Frequency = 0;
    /// Seconds that a tie adds to the voice's own hold.
    double Tie = 0;
};

/// Rises for Attack seconds, stays for Hold, then dies away over Decay.
struct Envelope {
    double Attack = 0;
    double Hold = 0;
    double Decay = 0;
};

/// The note glides by this many semitones, fast at first.
struct Sweep {
    double Semitones = 0;
    double Time = 1;
};

/// A sine at Ratio times the pitch bends the wave. Whole ratios sound like keys and mallets, others like bells.
struct Modulation {
    double Ratio = 1;
    double Index = 0;
    double Decay = 1;
};

struct Vibrato {
    double Rate = 0;
    double Semitones = 0;
};

/// The cutoff moves from From to To hertz over the length of each note.
struct FilterSweep {
    FilterKind Kind = FilterKind::Low;
    double From = 0;
    double To = 0;
    double Resonance = 0;
};

/// One instrument and the notes that it plays.
struct Voice {
    Wave Shape = Wave::Sine;
    std::vector<Note> Notes;
    Envelope Level;
    double Gain = 1;
    /// -1 is left, 1 is right.
    double Pan = 0;
    Sweep Glide;
    Modulation Fm;
    Vibrato Wobble;
    std::optional<FilterSweep> Filter;
};

struct Echo {
    double Delay = 0;
    double Feedback = 0;
    double Mix = 0;
};

struct Reverb {
    /// Seconds until the room has fallen by 60 dB.
    double Time = 0;
    double Mix = 0;
};

/// Everything that makes one sound. docs/sounds.md describes the text form.
struct Recipe {
    double Length = 0;
    /// What rings on past the end of a loop is heard at its start.
    bool Loops = false;
    /// Decibels above or below the common loudness.
    double Level = 0;
    std::vector<Voice> Voices;
    std::optional<Echo> TheEcho;
    std::optional<Reverb> TheReverb;
};

}  // namespace orvalin::content
