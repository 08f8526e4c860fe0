#pragma once

#include <memory>

namespace ember {

struct AudioClip;
class AudioSource;

/// The sound card. Sources are heard while one exists; without one, or where none can be opened, they
/// play on in silence.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return mixer_ != nullptr; }

private:
    friend class AudioSource;
    struct Mixer;

    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    void ApplyVolume(const AudioSource& source);

    static inline AudioDevice* open_ = nullptr;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace ember
