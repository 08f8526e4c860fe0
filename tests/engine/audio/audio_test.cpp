/*
 * Checks playback, limiting and recording by looking at the samples themselves. Ear hooks into the
 * mixer's final output and waits for runs of sounding or silent buffers. The limiter tests feed in
 * made-up waves, and the recorder test compares a written WAV file with its source clip. Limited
 * output comes out late by the limiter's delay, so expected positions are shifted by that many
 * frames.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/base/assets.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

/// Listens to what the mixer sends to the card.
class Ear {
public:
    Ear() { Mix_SetPostMix(Hear, this); }
    // Takes the hook out before the object it points to is gone. In the tests the Ear is declared
    // after the device, so it is destroyed first.
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    bool HearsSound() { return Await(sounding_); }
    bool HearsSilence() { return Await(silent_); }

    std::atomic<float> loudest = 0;

private:
    static void Hear(void* self, Uint8* bytes, int count) {
        Ear& ear = *static_cast<Ear*>(self);
        float peak = 0;
        // Reads the buffer as 32-bit floats, so the device has to be open in that format.
        for (const float sample : std::span(reinterpret_cast<float*>(bytes), count / sizeof(float)))
            peak = std::max(peak, std::abs(sample));
        ear.loudest = std::max(ear.loudest.load(), peak);
        const bool silent = peak == 0;
        // Runs on SDL's audio thread, hence the atomics. Each buffer adds to one run and ends the
        // other, so a single sounding buffer restarts the count of silence.
        ++(silent ? ear.silent_ : ear.sounding_);
        (silent ? ear.sounding_ : ear.silent_) = 0;
    }

    static bool Await(std::atomic<int>& buffersInARow) {
        constexpr int kEnough = 5, kPatience = 1000, kPollMilliseconds = 10;
        // Forgets earlier buffers, so only what is heard from now on counts. The polls give up
        // after about 10 seconds.
        buffersInARow = 0;
        for (int poll = 0; poll < kPatience; ++poll) {
            if (buffersInARow >= kEnough) return true;
            SDL_Delay(kPollMilliseconds);
        }
        return false;
    }

    std::atomic<int> sounding_ = 0, silent_ = 0;
};

TEST(Audio, SoundsAndMusicReachTheCardUntilSilencedOrStopped) {
    // SDL's dummy driver consumes sound without a card. It must be chosen before the device opens.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const World world;
    const AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    Ear ear;
    for (const AudioClip* clip : {&FindSound("wheel_spin"), &FindMusic("HomeMusic")}) {
        SCOPED_TRACE(clip->name);
        AudioSource source;
        source.Play(*clip, 1, true);
        EXPECT_TRUE(ear.HearsSound());
        source.SetVolume(0);
        EXPECT_TRUE(ear.HearsSilence());
        source.SetVolume(1);
        EXPECT_TRUE(ear.HearsSound());
        source.Stop();
        EXPECT_TRUE(ear.HearsSilence());
    }
}

TEST(Audio, ACrowdOfSoundsIsTurnedDownRatherThanClipped) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const World world;
    const AudioDevice device;
    Ear ear;
    std::array<AudioSource, 20> crowd;
    for (AudioSource& source : crowd) source.Play(FindSound("explosion"), 1, true);
    // Each call waits for at least 5 sounding buffers, so the peak is taken over 20 or more.
    for (int listen = 0; listen < 4; ++listen) ASSERT_TRUE(ear.HearsSound());
    EXPECT_LE(ear.loudest, Limiter::kCeiling + 1e-4f);
    // Shows that the crowd really pushes against the ceiling, since a mix that was merely quiet
    // would pass the check above.
    EXPECT_GT(ear.loudest, Limiter::kCeiling * 0.9f);
    for (AudioSource& source : crowd) source.Stop();
}

TEST(Limiter, KeepsALoudWavesShapeAndThenLeavesAQuietOneAlone) {
    constexpr int kRate = 44100;
    Limiter limiter(kRate);
    const int delay = limiter.Delay();
    EXPECT_NEAR(delay, Limiter::kLookAheadSeconds * kRate, 1);
    const auto expectAmplitude = [&](float in, float out, float tolerance) {
        // Samples are interleaved in stereo, so i / 2 is the frame, and both channels carry the
        // same wave of 200 frames.
        const auto wave = [](size_t i) { return std::sin(static_cast<float>(i / 2 % 200) / 200 * 2 * 3.14159265f); };
        std::vector<float> second(2 * kRate);
        for (size_t i = 0; i < second.size(); ++i) second[i] = in * wave(i);
        limiter.Process(second);
        // Starts half a second in, when the gain has had time to settle. The delay is in frames,
        // hence 2 * delay samples.
        for (size_t i = kRate; i < second.size(); ++i)
            ASSERT_NEAR(second[i], out * wave(i - 2 * delay), tolerance) << i;
    };
    expectAmplitude(4, Limiter::kCeiling, 0.01f);
    // Uses the same limiter straight after the loud wave, so its gain must have returned fully to
    // 1.
    expectAmplitude(0.9f, 0.9f, 1e-6f);
}

TEST(Limiter, TurnsTheMixDownAheadOfASuddenPeakAndNeverPastTheCeiling) {
    constexpr int kRate = 44100, kSpikeAt = 1000;
    constexpr float kLevel = 0.5f, kSpike = 4;
    Limiter limiter(kRate);
    const int delay = limiter.Delay();
    std::vector<float> mix(2 * kRate, kLevel);
    // Sets both channels of frame 1000, which are samples 2000 and 2001.
    mix[2 * kSpikeAt] = mix[2 * kSpikeAt + 1] = kSpike;
    limiter.Process(mix);
    const auto out = [&](int frame) { return mix[2 * (frame + delay)]; };
    EXPECT_LE(*std::ranges::max_element(mix), Limiter::kCeiling + 1e-6f);
    EXPECT_NEAR(out(kSpikeAt), Limiter::kCeiling, 0.01f) << "the peak itself is brought just to the ceiling";
    // This is the last frame before the look-ahead can see the peak, so its level must be exactly
    // unchanged.
    EXPECT_EQ(out(kSpikeAt - delay - 1), kLevel) << "the frames before the look-ahead are left alone";
    EXPECT_LT(out(kSpikeAt - delay / 2), kLevel * 0.8f) << "the gain glides down before the peak";
    EXPECT_GT(out(kSpikeAt - delay / 2), kLevel * 0.2f);
    EXPECT_EQ(limiter.TakeEngagements(), 1);
    // Taking the count also sets it back to zero.
    EXPECT_EQ(limiter.TakeEngagements(), 0);
}

TEST(Audio, WithoutACardASourcePlaysInSilenceForItsClipsLengthEvenWhilePaused) {
    // No SDL driver has this name, so the device fails to open.
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    World world;
    const AudioDevice device;
    EXPECT_FALSE(device.IsOpen());

    // Stops game time, while the source must go on counting its clip's length.
    world.timeScale = 0;
    const AudioClip& clip = FindSound("explosion");
    AudioSource source;
    source.Play(clip, 1);
    world.Run(clip.seconds - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    world.Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

/// The 16-bit samples of a WAV file as the bake and the recorder write it, one channel of every `channels`.
std::vector<float> Channel(const std::string& bytes, int channels) {
    constexpr size_t kHeaderBytes = 44;
    std::vector<float> samples;
    // Steps over whole frames and reads the first channel: 2 bytes at a time for mono, 4 for
    // stereo.
    for (size_t at = kHeaderBytes; at + 1 < bytes.size(); at += 2 * channels) {
        int16_t value = 0;
        std::memcpy(&value, &bytes[at], sizeof value);
        samples.push_back(value / 32768.f);
    }
    return samples;
}

TEST(AudioRecorder, HearsEachSourceAtItsVolumeFromWhereItIsAndFadesOneThatStops) {
    World world;
    const AudioClip& clip = FindSound("explosion");
    const std::vector<float> original = Channel(ReadAsset(clip.file), 1);
    AudioSource early, late;
    early.Play(clip, 0.5f);
    world.Run(0.1f);
    const std::string file = testing::TempDir() + "/recording.wav";
    {
        // Starts 0.1 seconds into the early sound. On the recording's clock the late one begins at
        // 0.2, the early one stops at 0.3 and the end is at 0.5. The block closes the recorder
        // before the file is read.
        AudioRecorder recorder(file);
        world.Run(0.2f);
        recorder.CatchUp();
        late.Play(clip, 0.25f);
        world.Run(0.1f);
        early.Stop();
        world.Run(0.2f);
        recorder.CatchUp();
        EXPECT_EQ(recorder.Totals().mostVoices, 2);
        EXPECT_EQ(recorder.Totals().clipped, 0);
    }
    const std::vector<float> heard = Channel(ReadFile(file).value(), 2);
    constexpr float kStep = 1.f / 32768;
    const int delay = Limiter(AudioOutput::kSampleRate).Delay();
    const auto frame = [](double seconds) {
        return static_cast<size_t>(std::lround(seconds * AudioOutput::kSampleRate));
    };
    const auto at = [&](double seconds) { return frame(seconds) + delay; };
    const auto source = [&](double seconds) {
        const size_t i = frame(seconds);
        // Past its end the clip counts as silence.
        return i < original.size() ? original[i] : 0.f;
    };
    // The recording lasts exactly as long as the world ran, without the limiter's delay added.
    EXPECT_EQ(heard.size(), at(0.5) - delay);
    for (const double t : {0.0, 0.05, 0.15}) {
        SCOPED_TRACE(t);
        // The tolerance is two steps of a 16-bit sample, to allow for rounding.
        EXPECT_NEAR(heard[at(t)], 0.5f * source(0.1 + t), 2 * kStep) << "the early one, from where it had got to";
    }
    EXPECT_NEAR(heard[at(0.25)], 0.5f * source(0.35) + 0.25f * source(0.05), 2 * kStep) << "both";
    // The early sound stopped 0.02 seconds before this point and is at half its volume, hence the
    // second 0.5 and the wider tolerance.
    EXPECT_NEAR(heard[at(0.32)], 0.5f * source(0.42) * 0.5f + 0.25f * source(0.12), 0.01f) << "halfway faded";
    EXPECT_NEAR(heard[at(0.4)], 0.25f * source(0.2), 2 * kStep) << "the late one alone";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ember
