#pragma once

#include <array>

#include "bake/wave.h"

namespace ember::bake {

/// What a sound amounts to for the ear, measured as a mixing engineer would: loudness weighted and gated after the
/// broadcast standard for it (K-weighting, 400 ms blocks), peaks between the samples, and where its energy lies.
struct Hearing {
    /// Third octaves, the first from 20 Hz, the last up to 20.5 kHz.
    static constexpr int kBands = 30;
    static double BandFloorHz(int band);

    double seconds = 0;
    double momentary = 0;   ///< LUFS of the loudest 400 ms; a short sound counts as heard in 400 ms of silence.
    double integrated = 0;  ///< LUFS over the whole, gated.
    double range = 0;       ///< LU between the quiet and the loud parts, from 3 s blocks.
    double truePeak = 0;    ///< dBFS, between the samples too.
    double centroid = 0;    ///< Hz: the spectrum's centre of mass.
    double above10k = 0;    ///< The share of the energy above 10 kHz.
    double above2k = 0;     ///< The share of the energy above 2 kHz.
    /// Power in each band, in decibels: over the loudest 400 ms, and on average over the whole.
    std::array<double, kBands> loudestBands{}, meanBands{};
};

/// `channels` is 1 or 2; a mono sound is measured as it is heard, from both speakers.
Hearing Hear(const Samples& samples, int channels);

/// LUFS, gated, of the samples from `from` to `to` seconds.
double IntegratedLoudness(const Samples& samples, int channels, double from, double to);

/// Loudness, LUFS, of each `seconds` long block, one every `step` seconds.
std::vector<double> LoudnessOverTime(const Samples& samples, int channels, double seconds, double step);

/// Reads a 16-bit WAV file as the bake writes it; sets `channels`.
Samples ReadWave(const std::string& bytes, int& channels);

}  // namespace ember::bake
