/*
 * Plays sources through SDL_mixer, with sounds on a fixed number of channels and music on its one
 * separate stream. `Mixer` owns the loaded audio and records which source uses which channel;
 * stopping and volume changes find their target through that record. When audio cannot be opened,
 * the constructor logs it and creates no `Mixer`, so the playing methods need a device that did
 * open.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <unordered_map>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace ember {
namespace {

constexpr int kStereo = 2, kBufferFrames = 512;
constexpr int kFadeOutMilliseconds = AudioOutput::kFadeOutSeconds * 1000;
/// Sounds stay loaded for their next use until they add up to this.
constexpr size_t kSoundCacheBytes = 3 << 20;

// The mixer takes whole steps up to `MIX_MAX_VOLUME`, which is 128, so a volume of 0.5 becomes 64.
int MixerVolume(const AudioSource& source) { return std::lround(Clamp01(source.Volume()) * MIX_MAX_VOLUME); }

}  // namespace

struct AudioDevice::Mixer {
    Mixer() {
        const auto limit = [](int, void* samples, int bytes, void* limiter) {
            static_cast<Limiter*>(limiter)->Process({static_cast<float*>(samples), bytes / sizeof(float)});
        };
        // Runs on the finished mix, from the audio callback. It holds the limiter's address, so a
        // `Mixer` must stay where it was built.
        Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &limiter);
    }

    ~Mixer() {
        // Loaded audio goes before the mixer is closed. `limiter` is destroyed only after this
        // body, when the callback can no longer use it.
        Mix_FreeMusic(music);
        for (const auto& [clip, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    Mix_Chunk* Load(const AudioClip& clip) {
        if (const auto loaded = chunks.find(&clip); loaded != chunks.end()) return loaded->second;
        // Tested before loading, so the limit is soft: the total may pass it by the new clip, and
        // by more while many sounds are playing.
        if (cachedBytes > kSoundCacheBytes) FreeSilentChunks();
        Mix_Chunk* chunk = Mix_LoadWAV(AssetPath(clip.file).c_str());
        if (!chunk) Fatal("{}: {}", clip.file, Mix_GetError());
        cachedBytes += chunk->alen;
        return chunks[&clip] = chunk;
    }

    void FreeSilentChunks() {
        std::erase_if(chunks, [this](const auto& entry) {
            // Freeing a chunk would cut off a channel that plays it. A channel that is fading out
            // still counts as playing.
            for (int channel = 0; channel < AudioOutput::kChannelCount; ++channel) {
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second) return false;
            }
            cachedBytes -= entry.second->alen;
            Mix_FreeChunk(entry.second);
            return true;
        });
    }

    Limiter limiter{AudioOutput::kSampleRate};
    size_t cachedBytes = 0;
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
    // A sound that ends by itself stays recorded until its channel is reused or its source is
    // stopped.
    std::array<const AudioSource*, AudioOutput::kChannelCount> channelUsers{};
    Mix_Music* music = nullptr;
    const AudioSource* musicUser = nullptr;
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("No sound: {}", SDL_GetError());
        return;
    }
    // SDL converts to whatever the card wants, so clips are mixed at the rate they were baked at. As floats, their
    // sum reaches the limiter unclipped.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        Log("No sound: {}", Mix_GetError());
        // Undoes the initialisation above, as no mixer will exist to need it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    mixer_ = std::make_unique<Mixer>();
    open_ = this;
}

AudioDevice::~AudioDevice() {
    if (!IsOpen()) return;
    open_ = nullptr;
    // The mixer must close while SDL's audio subsystem, on which it runs, is still up.
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(const AudioSource& source) {
    const AudioClip& clip = *source.Clip();
    const int repeats = source.IsLooping() ? -1 : 0;
    if (clip.isMusic) {
        // Freeing also halts the old piece if it is playing. Before the first piece this is null,
        // which SDL_mixer ignores.
        Mix_FreeMusic(mixer_->music);
        mixer_->music = Mix_LoadMUS(AssetPath(clip.file).c_str());
        if (!mixer_->music) Fatal("{}: {}", clip.file, Mix_GetError());
        // Recorded first, because `ApplyVolume` looks the source up by it.
        mixer_->musicUser = &source;
        ApplyVolume(source);
        Mix_PlayMusic(mixer_->music, repeats);
        return;
    }
    const int channel = Mix_GroupAvailable(-1);
    // With every channel busy the new sound is dropped, and those already playing go on.
    if (channel < 0) return;
    mixer_->channelUsers[channel] = &source;
    // A channel keeps the volume of its last user, so it is set before the sound starts.
    ApplyVolume(source);
    Mix_PlayChannel(channel, mixer_->Load(clip), repeats);
}

void AudioDevice::Stop(const AudioSource& source) {
    if (mixer_->musicUser == &source) {
        // Music stops at once, without the fade that sounds get, and stays loaded until another
        // piece replaces it or the mixer closes.
        Mix_HaltMusic();
        mixer_->musicUser = nullptr;
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (mixer_->channelUsers[channel] != &source) continue;
        // The mixer does not fade a channel whose volume is 0, so that one would play on for good.
        if (Mix_FadeOutChannel(channel, kFadeOutMilliseconds) == 0) Mix_HaltChannel(channel);
        // Forgotten while the fade still runs, so later volume changes of this source do not
        // disturb it.
        mixer_->channelUsers[channel] = nullptr;
    }
}

void AudioDevice::ApplyVolume(const AudioSource& source) {
    if (mixer_->musicUser == &source) Mix_VolumeMusic(MixerVolume(source));
    // A source played again before its last sound ended can hold several channels, so the search
    // does not stop at the first.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (mixer_->channelUsers[channel] == &source) Mix_Volume(channel, MixerVolume(source));
    }
}

}  // namespace ember
