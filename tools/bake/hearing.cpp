/*
 * Measures sounds in two ways. For loudness, the samples are split into two speakers, filtered,
 * squared and summed into one power per frame, which is averaged over overlapping blocks and gated
 * before it becomes LUFS. For peaks and spectrum, the unfiltered speakers are used, with a
 * windowed sinc and a Fourier transform. Powers stay linear until the last step, because averages
 * of decibels would be wrong.
 */
#include "bake/hearing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

namespace ember::bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBlockSeconds = 0.4, kBlockStep = 0.1;
constexpr double kSilenceLufs = -70, kRelativeGate = -10;
constexpr double kShortTermSeconds = 3, kShortTermStep = 0.5, kRangeGate = -20;
// Has to be a power of two, or Transform does not work.
constexpr size_t kWindow = 4096;

/// One second-order section, in direct form.
struct Biquad {
    // The a coefficients are scaled so that a0 is 1. The state below belongs to one signal, so
    // each speaker needs its own copy.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must be moved on before the newer ones are overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The standard's two stages, a shelf for the head and a high pass for the ear, designed for this sample rate.
std::pair<Biquad, Biquad> KWeighting() {
    constexpr double kShelfHz = 1681.974450955533, kShelfGain = 3.999843853973347, kShelfQ = 0.7071752369554196;
    constexpr double kPassHz = 38.13547087602444, kPassQ = 0.5003270373238773;
    // The tangent makes up for the bilinear transform's bending of frequencies, so the corner
    // lands where it should at this sample rate.
    double k = std::tan(kPi * kShelfHz / kSampleRate);
    const double vh = std::pow(10, kShelfGain / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / kShelfQ + k * k;
    const Biquad shelf{(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0,
                       (vh - vb * k / kShelfQ + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};
    k = std::tan(kPi * kPassHz / kSampleRate);
    a0 = 1 + k / kPassQ + k * k;
    // The numerator sums to zero, so a constant offset in the samples dies away and adds no
    // loudness.
    const Biquad pass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kPassQ + k * k) / a0};
    return {shelf, pass};
}

/// Each channel apart, as both speakers play it.
std::vector<std::vector<double>> Speakers(const Samples& samples, int channels) {
    const size_t frames = samples.size() / channels;
    std::vector<std::vector<double>> speakers(2, std::vector<double>(frames));
    for (size_t i = 0; i < frames; ++i) {
        // For stereo, frame 5 reads samples 10 and 11; for mono, both sides read sample 5.
        for (int side = 0; side < 2; ++side) speakers[side][i] = samples[i * channels + std::min(side, channels - 1)];
    }
    return speakers;
}

/// The K-weighted power of both speakers together, frame by frame.
std::vector<double> WeightedPower(const Samples& samples, int channels) {
    const auto speakers = Speakers(samples, channels);
    std::vector<double> power(speakers[0].size());
    for (const std::vector<double>& speaker : speakers) {
        auto [shelf, pass] = KWeighting();
        // The speakers' powers add up, so a mono sound measures 3 dB more than it would from one
        // speaker.
        for (size_t i = 0; i < power.size(); ++i) power[i] += std::pow(pass.Step(shelf.Step(speaker[i])), 2);
    }
    return power;
}

// Silence gets -200 instead of minus infinity, far below the absolute gate.
double Lufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200; }

/// The mean power of each block; a block reaching past the end counts the rest as silence.
std::vector<double> BlockPowers(const std::vector<double>& power, size_t from, size_t to, double seconds, double step) {
    const size_t block = SampleCount(seconds), hop = SampleCount(step);
    std::vector<double> blocks;
    // The first block is taken even if the sound is shorter, so the result is never empty. Later
    // ones must fit whole: 1 s in blocks of 0.4 s every 0.1 s gives 7, and a remainder at the end
    // is left out.
    for (size_t start = from; start == from || start + block <= to; start += hop) {
        double sum = 0;
        for (size_t i = start; i < std::min(start + block, to); ++i) sum += power[i];
        // Divides by the full block, so 0.1 s of sound in a 0.4 s block measures about 6 dB lower.
        blocks.push_back(sum / block);
    }
    return blocks;
}

/// The loudness of the blocks that pass an absolute gate and one `relative` to their own mean.
std::vector<double> Gate(const std::vector<double>& blocks, double relative) {
    const auto mean = [](const std::vector<double>& of) {
        double sum = 0;
        for (const double power : of) sum += power;
        return of.empty() ? 0 : sum / of.size();
    };
    // What is returned are still powers, which callers can average or sort before taking LUFS.
    std::vector<double> audible;
    std::ranges::copy_if(blocks, std::back_inserter(audible), [](double power) { return Lufs(power) > kSilenceLufs; });
    // Blocks of -20 and -40 LUFS have a mean power of about -23, so with a relative gate of -10
    // the second one, below -33, drops out.
    const double threshold = Lufs(mean(audible)) + relative;
    std::erase_if(audible, [&](double power) { return Lufs(power) <= threshold; });
    return audible;
}

double Integrated(const std::vector<double>& power, size_t from, size_t to) {
    const std::vector<double> gated = Gate(BlockPowers(power, from, to, kBlockSeconds, kBlockStep), kRelativeGate);
    double sum = 0;
    for (const double block : gated) sum += block;
    // When no block passes, the result is -200.
    return gated.empty() ? Lufs(0) : Lufs(sum / gated.size());
}

/// Four times between the samples, by a windowed sinc.
double TruePeak(const std::vector<double>& samples) {
    constexpr int kPhases = 4, kTaps = 8;
    std::array<std::array<double, 2 * kTaps>, kPhases> kernel{};
    // Phase 0 is the sample itself, taken directly below, and would divide by zero at tap 0.
    for (int phase = 1; phase < kPhases; ++phase) {
        for (int tap = 1 - kTaps; tap <= kTaps; ++tap) {
            // Distance from the point between the samples to the sample at this tap. It stays
            // within 7.75, just inside the window, which falls to zero at 8.
            const double x = tap - static_cast<double>(phase) / kPhases;
            kernel[phase][tap + kTaps - 1] = std::sin(kPi * x) / (kPi * x) * (0.5 + 0.5 * std::cos(kPi * x / kTaps));
        }
    }
    double peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        // The kernel reads from 7 samples before to 8 after; near the ends only the samples
        // themselves count.
        if (i < kTaps || i + kTaps >= samples.size()) continue;
        for (int phase = 1; phase < kPhases; ++phase) {
            double value = 0;
            for (int tap = 1 - kTaps; tap <= kTaps; ++tap) value += samples[i + tap] * kernel[phase][tap + kTaps - 1];
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

// Fourier transform in place, without scaling; the size must be a power of two.
void Transform(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    // Puts the data in bit-reversed order, with j counting from the top bit down: for 8 values it
    // runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    // Joins transforms of half the length into whole ones, doubling until all the data is one.
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * kPi / length);
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto even = data[start + k], odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
            }
        }
    }
}

/// The mean power spectrum of both speakers between two frames, in `kWindow / 2` bins.
std::vector<double> Spectrum(const std::vector<std::vector<double>>& speakers, size_t from, size_t to) {
    // The samples are real, so the upper half of the transform mirrors the lower and is left out.
    std::vector<double> bins(kWindow / 2);
    int windows = 0;
    // Windows overlap by half. The first is always taken, padded with zeros if the range is
    // shorter.
    for (size_t start = from; start == from || start + kWindow <= to; start += kWindow / 2, ++windows) {
        for (const std::vector<double>& speaker : speakers) {
            std::vector<std::complex<double>> data(kWindow);
            for (size_t i = 0; i < kWindow && start + i < to; ++i)
                data[i] = speaker[start + i] * (0.5 - 0.5 * std::cos(2 * kPi * i / kWindow));
            Transform(data);
            for (size_t bin = 0; bin < bins.size(); ++bin) bins[bin] += std::norm(data[bin]);
        }
    }
    for (double& bin : bins) bin /= std::max(windows, 1);
    return bins;
}

double BinHz(size_t bin) { return static_cast<double>(bin) * kSampleRate / kWindow; }

std::array<double, Hearing::kBands> Bands(const std::vector<double>& bins) {
    std::array<double, Hearing::kBands> bands{};
    // Bin 0 is the constant offset, and the logarithm of its 0 Hz would be infinite.
    for (size_t bin = 1; bin < bins.size(); ++bin) {
        // 1000 Hz gives 3 * log2(50) = 16.9, so band 16, which runs from about 806 to 1016 Hz.
        const int band = static_cast<int>(std::floor(3 * std::log2(BinHz(bin) / Hearing::BandFloorHz(0))));
        if (band >= 0 && band < Hearing::kBands) bands[band] += bins[bin];
    }
    // The tiny term makes an empty band -200 dB.
    for (double& band : bands) band = 10 * std::log10(band + 1e-20);
    return bands;
}

}  // namespace

double Hearing::BandFloorHz(int band) { return 20 * std::exp2(band / 3.0); }

Hearing Hear(const Samples& samples, int channels) {
    Hearing hearing;
    const std::vector<double> power = WeightedPower(samples, channels);
    const size_t frames = power.size();
    hearing.seconds = static_cast<double>(frames) / kSampleRate;
    const std::vector<double> blocks = BlockPowers(power, 0, frames, kBlockSeconds, kBlockStep);
    const auto loudest = std::ranges::max_element(blocks);
    // There is at least one block even for an empty sound, so the iterator can be read.
    hearing.momentary = Lufs(*loudest);
    hearing.integrated = Integrated(power, 0, frames);

    std::vector<double> shortTerm = Gate(BlockPowers(power, 0, frames, kShortTermSeconds, kShortTermStep), kRangeGate);
    std::ranges::sort(shortTerm);
    // With fewer than two blocks left after the gate, the range stays 0.
    if (shortTerm.size() > 1) {
        const auto at = [&](double share) {
            // Rounds down: of 11 sorted blocks, 0.1 picks index 1 and 0.95 picks index 9, which
            // leaves out the extremes.
            return Lufs(shortTerm[static_cast<size_t>(share * (shortTerm.size() - 1))]);
        };
        hearing.range = at(0.95) - at(0.1);
    }
    const auto speakers = Speakers(samples, channels);
    hearing.truePeak = 20 * std::log10(std::max({TruePeak(speakers[0]), TruePeak(speakers[1]), 1e-10}));
    const std::vector<double> bins = Spectrum(speakers, 0, frames);
    double total = 0, moment = 0, high = 0, upper = 0;
    for (size_t bin = 1; bin < bins.size(); ++bin) {
        total += bins[bin];
        moment += bins[bin] * BinHz(bin);
        if (BinHz(bin) >= 10000) high += bins[bin];
        if (BinHz(bin) >= 2000) upper += bins[bin];
    }
    // Silence has no energy to share out, so these stay 0.
    if (total > 0) hearing.centroid = moment / total, hearing.above10k = high / total, hearing.above2k = upper / total;
    hearing.meanBands = Bands(bins);
    // Turns the block's index back into a frame; the step must be the one the blocks were made
    // with. The third block starts at 0.2 s.
    const size_t loudestFrom = (loudest - blocks.begin()) * SampleCount(kBlockStep);
    hearing.loudestBands =
        Bands(Spectrum(speakers, loudestFrom, std::min(frames, loudestFrom + SampleCount(kBlockSeconds))));
    return hearing;
}

double IntegratedLoudness(const Samples& samples, int channels, double from, double to) {
    // Filters the whole sound before cutting, so the filters have already taken in what comes
    // before the range.
    const std::vector<double> power = WeightedPower(samples, channels);
    return Integrated(power, std::min(power.size(), SampleCount(from)), std::min(power.size(), SampleCount(to)));
}

std::vector<double> LoudnessOverTime(const Samples& samples, int channels, double seconds, double step) {
    const std::vector<double> power = WeightedPower(samples, channels);
    std::vector<double> loudness;
    for (const double block : BlockPowers(power, 0, power.size(), seconds, step)) loudness.push_back(Lufs(block));
    return loudness;
}

Samples ReadWave(const std::string& bytes, int& channels) {
    constexpr size_t kChannelsAt = 22, kHeaderBytes = 44;
    if (bytes.size() < kHeaderBytes || bytes.compare(0, 4, "RIFF") != 0) throw std::runtime_error("not a WAV file");
    channels = static_cast<uint8_t>(bytes[kChannelsAt]);
    // Assumes that the samples start right after a 44-byte header; a file with further chunks
    // before them would be misread. An odd last byte is dropped.
    std::vector<int16_t> pcm((bytes.size() - kHeaderBytes) / sizeof(int16_t));
    std::memcpy(pcm.data(), bytes.data() + kHeaderBytes, pcm.size() * sizeof(int16_t));
    Samples samples(pcm.begin(), pcm.end());
    Amplify(samples, 1.f / INT16_MAX);
    return samples;
}

}  // namespace ember::bake
