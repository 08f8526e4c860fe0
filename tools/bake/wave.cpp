/*
 * Level changes, mixing and WAV encoding on buffers of float samples. The gain functions change
 * the buffer in place and take a linear factor, so decibels pass through FromDecibels first.
 */
#include "bake/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ember::bake {

float FromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void AmplifyWithinCeiling(Samples& samples, float gain, double ceilingDecibels) {
    // At -3.5 dB the ceiling is about 0.668, so a peak of 0.5 cuts a gain of 2 to 1.34. Silence
    // divides by 0, which gives infinity, and `gain` stands.
    Amplify(samples, std::min(gain, FromDecibels(ceilingDecibels) / Peak(samples)));
}

std::string EncodeWave(const Samples& samples, int channels) {
    constexpr uint32_t kSampleBytes = 2, kHeaderRest = 36, kFormatBytes = 16, kPcm = 1;
    const uint32_t dataBytes = samples.size() * kSampleBytes;
    std::string file;
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF";
    put(kHeaderRest + dataBytes, 4);
    file += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(channels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * channels * kSampleBytes, 4);
    put(channels * kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    file += "data";
    put(dataBytes, 4);
    // `put` keeps only the low 16 bits, so a sample must lie within -1 to 1.
    for (const float sample : samples) put(std::lround(sample * INT16_MAX), kSampleBytes);
    return file;
}

}  // namespace ember::bake
