#pragma once

#include <string>
#include <vector>

namespace ember::bake {

inline constexpr int kSampleRate = 44100;

/// Audio between -1 and 1; the channels of stereo alternate.
using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

float FromDecibels(double decibels);
float Peak(const Samples& samples);
void Amplify(Samples& samples, float gain);
/// Adds `part` from the sample `start` on, lengthening `mix` if need be.
void MixInto(Samples& mix, const Samples& part, size_t start, float gain);

/// Amplifies by `gain`, or by less if the peaks would leave too little room for mixing.
void AmplifyWithinCeiling(Samples& samples, float gain, double ceilingDecibels = -3.5);

/// A 16-bit WAV file.
std::string EncodeWave(const Samples& samples, int channels);

}  // namespace ember::bake
