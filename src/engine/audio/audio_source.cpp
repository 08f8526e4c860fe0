/*
 * Holds the state of a playing clip and passes each change to the open output, if there is one.
 * Whether a clip is still playing follows from the clock alone.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"

namespace ember {

void AudioSource::Play(const AudioClip& clip, float volume, bool loop) {
    // Lets the output release the old clip while this source still counts as its user. The new
    // state is then set before the output is called, because it reads it back from the source.
    Stop();
    clip_ = &clip;
    volume_ = volume;
    loop_ = loop;
    startTime_ = RealTime();
    stopped_ = false;
    started_.insert(this);
    if (AudioOutput::open_) AudioOutput::open_->Play(*this);
}

void AudioSource::Stop() {
    stopped_ = true;
    started_.erase(this);
    if (AudioOutput::open_) AudioOutput::open_->Stop(*this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (AudioOutput::open_) AudioOutput::open_->ApplyVolume(*this);
}

// The test of `stopped_` comes first, as there is no clip to look at before the first Play.
bool AudioSource::IsPlaying() const { return !stopped_ && (loop_ || Elapsed() < clip_->seconds); }

double AudioSource::Elapsed() const { return RealTime() - startTime_; }

}  // namespace ember
