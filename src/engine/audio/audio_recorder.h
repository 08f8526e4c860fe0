#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"

namespace ember {

/// Hears the sources in place of the card, by the world's clock rather than in real time, and writes the mix to a
/// 16-bit stereo WAV file. It mixes as the card does: each source at its volume, a fade where one is stopped, at most
/// `kChannelCount` at once, and the same `Limiter` on the sum.
class AudioRecorder : public AudioOutput {
public:
    /// What the mix came to.
    struct Tally {
        double seconds = 0;
        float peak = 0;       ///< Of the sum, before the limiter.
        int clipped = 0;      ///< Samples that left the limiter beyond full scale.
        int mostVoices = 0;   ///< Sound effects heard at once.
        int engagements = 0;  ///< Times the limiter had to turn the mix down.
        int dropped = 0;      ///< Sounds started while every channel was busy.
    };

    /// What is playing already is heard from where it has got to.
    explicit AudioRecorder(const std::string& wavPath);
    ~AudioRecorder() override;

    /// Mixes up to the world's present; events in between land where they happened.
    void CatchUp();
    const Tally& Totals() const { return tally_; }

private:
    struct Clip {
        std::vector<float> samples;
        int channels = 1;
    };
    struct Voice {
        const AudioSource* user;
        const Clip* clip;
        size_t frame = 0;
        float volume = 1;
        bool loop = false;
        long fadeLeft = -1;  ///< Frames until it is silent, once stopped.
    };

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void ApplyVolume(const AudioSource& source) override;

    /// Starts hearing the source from so many frames into its clip.
    void Join(const AudioSource& source, size_t frame);
    const Clip& Load(const std::string& file);
    void Mix(std::vector<float>& stereo);
    void Finish();

    std::ofstream out_;
    Limiter limiter_{kSampleRate};
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::vector<Voice> voices_;
    std::ifstream music_;
    const AudioSource* musicUser_ = nullptr;
    float musicVolume_ = 1;
    bool musicLoops_ = false;
    size_t frames_ = 0;
    double lastTime_ = 0, heardUntil_ = 0;
    Tally tally_;
};

}  // namespace ember
