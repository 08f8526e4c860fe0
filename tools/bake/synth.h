#pragma once

#include <cstdint>

#include "bake/wave.h"

namespace ember::bake {

enum class Waveform { Sine, Saw, Square, Noise, Crackle };

/// Frequencies passed through, evenly spaced in time and gliding evenly in pitch. Empty means unused.
using Sweep = std::vector<double>;

/// One oscillator, through its filters and its envelope. Times are in seconds.
struct Tone {
    Waveform waveform = Waveform::Sine;
    double seconds = 0;
    Sweep hz = {440};  ///< For a crackle, the pops per second.
    Sweep low, band, high;
    double q = 0.8;
    double attack = 0.002, hold = 0;  ///< The rest of its time it dies away.
    double fm = 0, depth = 1;         ///< A modulator at `fm` times the pitch: bells and metal.
    double vibrato = 0, tremolo = 0;  ///< In Hz.
    double drive = 0;
};

/// Every tone comes out about as strong as any other. `pitch` scales its frequencies, `length` its times.
Samples Synthesize(const Tone& tone, double pitch, double length, uint32_t seed);

/// Adds a reverberant tail; `amount` runs from 0 to 1.
void AddRoom(Samples& samples, double amount);

/// The RMS level of the loudest moment, not counting the deep bass that the ear hardly hears.
float Loudness(const Samples& samples);

/// Takes out any offset and fades both ends, so that the sound starts and stops without a click.
void Declick(Samples& samples);

}  // namespace ember::bake
