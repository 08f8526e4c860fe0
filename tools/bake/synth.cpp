/*
 * Generates tones and finishes mixed sounds. Synthesize runs an oscillator through the tone's
 * filters, evens out the level, applies drive, tremolo and envelope, and dulls noisy results at
 * the end. AddRoom, Loudness and Declick work on finished samples, and the last two use the same
 * ApplyFilter. Randomness comes from the seed alone, so equal arguments give equal samples.
 */
#include "bake/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace ember::bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHz = 18000;
constexpr double kNoiseTopHz = 9000, kCrackleTopHz = 7000, kButterworthQ = 0.7071;

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    // Leaves the filter's state alone, so the cutoff can move in mid-sound. The tangent climbs
    // without bound toward half the sample rate, hence the cap.
    void Tune(double hz, double q) {
        gain_ = std::tan(kPi * std::min(hz, kHighestHz) / kSampleRate);
        damping_ = 1 / q;
    }

    Bands Step(double input) {
        // Both bands are worked out from the old state before it is updated. The outputs add up:
        // low + damping_ * band + high equals the input.
        const double band = (first_ + gain_ * (input - second_)) / (1 + gain_ * (gain_ + damping_));
        const double low = second_ + gain_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band, input - damping_ * band - low};
    }

private:
    double gain_ = 0, damping_ = 1, first_ = 0, second_ = 0;
};

// Glides by equal ratios, as pitch is heard: {200, 800} at 0.5 gives 200 * 4^0.5 = 400. The sweep
// must not be empty, and with several values progress must stay below 1, or sweep[i + 1] would lie
// past the end.
double At(const Sweep& sweep, double progress) {
    if (sweep.size() == 1) return sweep[0];
    const double place = progress * (sweep.size() - 1);
    const size_t i = static_cast<size_t>(place);
    return sweep[i] * std::pow(sweep[i + 1] / sweep[i], place - i);
}

void ApplyFilter(Samples& samples, const Sweep& cutoff, double pitch, double q, double Filter::Bands::*output) {
    if (cutoff.empty()) return;
    // Tuning costs a tangent and often a power, so it is done once in 16 samples. The first falls
    // on sample 0, before any Step.
    constexpr size_t kRetuneEvery = 16;
    Filter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kRetuneEvery == 0) filter.Tune(pitch * At(cutoff, static_cast<double>(i) / samples.size()), q);
        samples[i] = filter.Step(samples[i]).*output;
    }
}

/// A sawtooth whose jump is rounded over two samples, which keeps high notes from aliasing.
double Saw(double phase, double step) {
    phase -= std::floor(phase);
    const double ramp = 2 * phase - 1;
    // Both curves meet at 0 on the jump: just after it -1 + 1, just before it 1 - 1.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

Samples Oscillate(const Tone& tone, double pitch, size_t count, uint32_t seed) {
    // A pop swells over a quarter of a millisecond: struck at once, it would sound as a click through every band.
    constexpr double kVibratoDepth = 0.04, kPopDecay = 0.985, kPopSwell = 0.08;
    std::mt19937 random(seed);
    const auto noise = [&] { return 2.0 * random() / std::mt19937::max() - 1; };
    Samples samples(count);
    double phase = 0, pop = 0, popTarget = 1;
    for (size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        const double wobble = 1 + kVibratoDepth * std::sin(2 * kPi * tone.vibrato * i / kSampleRate);
        const double step = std::min(kHighestHz, At(tone.hz, progress) * pitch * wobble) / kSampleRate;
        // The phase is summed up rather than computed from the time, so a change of pitch bends
        // the wave without a jump.
        phase += step;
        // Like a struck bell, a modulated tone loses its overtones first.
        const double bend = tone.depth * std::pow(1 - progress, 2) * std::sin(2 * kPi * tone.fm * phase);
        switch (tone.waveform) {
            case Waveform::Sine: samples[i] = std::sin(2 * kPi * phase + bend); break;
            case Waveform::Saw: samples[i] = Saw(phase + bend / (2 * kPi), step); break;
            // Two saws half a cycle apart make a square: at phase 0.25 it is -0.5 - 0.5 = -1, at
            // 0.75 it is 0.5 + 0.5 = 1.
            case Waveform::Square: samples[i] = Saw(phase, step) - Saw(phase + 0.5, step); break;
            case Waveform::Noise: samples[i] = noise(); break;
            case Waveform::Crackle:
                // The chance of a pop at each sample is `step`, so hz sets the average number of
                // pops per second. Between pops the target fades by 1.5 percent a sample.
                popTarget = std::abs(noise()) < step ? std::abs(noise()) : popTarget * kPopDecay;
                pop += (popTarget - pop) * kPopSwell;
                samples[i] = pop * noise();
                break;
        }
    }
    return samples;
}

// Brings the RMS to 1, so that drive bites equally however much the filters took away. Silence is
// left as it is.
void NormalizeRms(Samples& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    if (energy > 0) Amplify(samples, std::sqrt(samples.size() / energy));
}

// Takes time in the tone's unstretched seconds. An attack of 0 skips the first branch and its
// division.
double Envelope(const Tone& tone, double time) {
    if (time < tone.attack) return std::pow(time / tone.attack, 2);
    const double decayStart = tone.attack + tone.hold;
    if (time <= decayStart) return 1;
    constexpr double kSteepness = 2.5;
    const double progress = (time - decayStart) / (tone.seconds - decayStart);
    // The exponential alone would stop at e^-2.5, about 0.08; the second factor brings it down to
    // 0.
    return std::exp(-kSteepness * progress) * (1 - progress);
}

}  // namespace

Samples Synthesize(const Tone& tone, double pitch, double length, uint32_t seed) {
    Samples samples = Oscillate(tone, pitch, SampleCount(tone.seconds * length), seed);
    ApplyFilter(samples, tone.high, pitch, tone.q, &Filter::Bands::high);
    ApplyFilter(samples, tone.band, pitch, tone.q, &Filter::Bands::band);
    ApplyFilter(samples, tone.low, pitch, tone.q, &Filter::Bands::low);
    NormalizeRms(samples);
    constexpr double kTremoloDepth = 0.4;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Swings between 1 and 0.2; a tremolo of 0 leaves it at 1.
        const double shake = 1 - kTremoloDepth * (1 - std::cos(2 * kPi * tone.tremolo * time));
        const double driven = tone.drive > 0 ? std::tanh(samples[i] * tone.drive) : samples[i];
        // Dividing by length stretches the envelope: at length 2, an attack of 0.1 lasts 0.2
        // seconds. The tremolo keeps its real speed.
        samples[i] = driven * shake * Envelope(tone, time / length);
    }
    // Noise, and whatever is driven, would otherwise reach up to the top of hearing: a hiss once many sound at once.
    const bool isNoisy = tone.waveform == Waveform::Noise || tone.waveform == Waveform::Crackle || tone.drive > 0;
    if (isNoisy) {
        const Sweep rolloff = {tone.waveform == Waveform::Crackle ? kCrackleTopHz : kNoiseTopHz};
        for (int pass = 0; pass < 2; ++pass) ApplyFilter(samples, rolloff, 1, kButterworthQ, &Filter::Bands::low);
    }
    return samples;
}

void AddRoom(Samples& samples, double amount) {
    constexpr size_t kEchoes[] = {1117, 1277, 1423, 1559, 1733, 1951}, kDiffusers[] = {557, 341, 113};
    constexpr float kDullness = 0.35f, kDiffusion = 0.6f, kWetness = 0.2f;
    const double tail = 0.25 + amount;
    samples.resize(samples.size() + SampleCount(tail));

    Samples wet(samples.size());
    for (const size_t delay : kEchoes) {
        // Sets the loss per round so that an echo has fallen by 50 dB after the tail: a delay of a
        // tenth of the tail loses 5 dB each time.
        const float feedback = FromDecibels(-50.0 * delay / SampleCount(tail));
        Samples echo(samples.size());
        float dulled = 0;
        for (size_t i = delay; i < echo.size(); ++i) {
            // Averages with the previous value on each round, so high tones die away sooner than
            // low ones.
            dulled = std::lerp(echo[i - delay], dulled, kDullness);
            echo[i] = samples[i - delay] + dulled * feedback;
        }
        MixInto(wet, echo, 0, 1);
    }
    for (const size_t delay : kDiffusers) {
        // An all-pass needs the untouched input as well as its own earlier output, so the input is
        // copied before wet is overwritten.
        const Samples input = wet;
        for (size_t i = delay; i < wet.size(); ++i)
            wet[i] = input[i - delay] + kDiffusion * (wet[i - delay] - input[i]);
    }
    MixInto(samples, wet, 0, kWetness * std::sqrt(amount));

    // A tail too faint to hear would still keep a source busy.
    const float faintest = Peak(samples) * FromDecibels(-60);
    while (std::abs(samples.back()) < faintest) samples.pop_back();
}

// Finds the RMS of the loudest 0.12 seconds, without the bass. A shorter sound is still divided by
// the whole moment: 0.03 seconds at a level of 1 count as 0.5.
float Loudness(const Samples& samples) {
    constexpr double kBassHz = 140, kMomentSeconds = 0.12;
    Samples heard = samples;
    ApplyFilter(heard, {kBassHz}, 1, 0.6, &Filter::Bands::high);
    const size_t moment = SampleCount(kMomentSeconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        // A running sum: the newest sample enters and the one that leaves the window is taken off.
        energy += std::pow(heard[i], 2) - (i < moment ? 0 : std::pow(heard[i - moment], 2));
        most = std::max(most, energy);
    }
    return std::sqrt(most / moment);
}

void Declick(Samples& samples) {
    constexpr double kRumbleHz = 35, kFadeInSeconds = 0.001, kFadeOutSeconds = 0.008;
    // Filtered before the fades, so that the first and last samples end up at exactly 0.
    ApplyFilter(samples, {kRumbleHz}, 1, 0.7, &Filter::Bands::high);
    // Kept as floats so that the divisions below give fractions. Where the fades of a short sound
    // overlap, the smaller factor counts.
    const float in = SampleCount(kFadeInSeconds), out = SampleCount(kFadeOutSeconds);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= std::min({1.f, i / in, (samples.size() - 1 - i) / out});
}

}  // namespace ember::bake
