#pragma once

#include <memory>

namespace ember {

struct AudioClip;
class AudioSource;

/// Where sources are heard: the sound card, or a file. While none is open they play on in silence.
class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannelCount = 32;
    /// A sound cut off at once would click.
    static constexpr double kFadeOutSeconds = 0.04;

    AudioOutput() = default;
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

protected:
    friend class AudioSource;

    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void ApplyVolume(const AudioSource& source) = 0;

    static inline AudioOutput* open_ = nullptr;
};

/// The sound card. Where none can be opened, sources play on in silence.
class AudioDevice : public AudioOutput {
public:
    AudioDevice();
    ~AudioDevice() override;

    bool IsOpen() const { return mixer_ != nullptr; }

private:
    struct Mixer;

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void ApplyVolume(const AudioSource& source) override;

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace ember
