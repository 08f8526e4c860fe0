#pragma once

#include <set>

#include "engine/audio/audio_clip.h"

namespace ember {

/// Plays one clip at a time. It keeps time by the world's real clock rather than by the sound card, so a
/// run is the same with a card or without.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts the clip from its beginning, in place of whatever was playing.
    void Play(const AudioClip& clip, float volume, bool loop = false);
    void Stop();
    void SetVolume(float volume);

    bool IsPlaying() const;
    bool IsLooping() const { return loop_; }
    /// The clip played last, if any.
    const AudioClip* Clip() const { return clip_; }
    float Volume() const { return volume_; }
    /// Seconds since the clip was started.
    double Elapsed() const;

    /// Those that have been started and not stopped, whether or not their clip has ended.
    static const std::set<const AudioSource*>& Started() { return started_; }

private:
    const AudioClip* clip_ = nullptr;
    double startTime_ = 0;
    float volume_ = 1;
    bool loop_ = false;
    bool stopped_ = true;
    static inline std::set<const AudioSource*> started_;
};

}  // namespace ember
