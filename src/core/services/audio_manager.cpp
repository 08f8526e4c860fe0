#include "core/services/audio_manager.h"

#include <algorithm>

#include "core/save/save_state.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

// The bake levels all clips with one another; these leave room for several to sound at once.
constexpr float kEffectVolume = 0.7f;
constexpr float kMusicVolume = 0.45f;

auto Playing(const AudioClip& clip) {
    return [&clip](const AudioSource& source) { return source.Clip() == &clip && source.IsPlaying(); };
}

}  // namespace

void AudioManager::OnCreate() {
    if (instance) {
        object.Destroy();
        return;
    }
    instance = this;
    Effect::playSound = [](std::string_view sound) {
        if (instance) instance->PlayAudio(sound);
    };
    // A missing clip stops the launch, not the fight that first asks for it.
    for (const std::string_view name : EnumNames<AudioType>()) FindSound(name);
    for (const std::string_view name : EnumNames<MusicType>()) FindMusic(name);
}

void AudioManager::Start() {
    SetSoundAudio(settings_.isSoundOn);
    ChangeMusic();
}

void AudioManager::PlayAudio(AudioType type) { PlayEffect(FindSound(NameOf(type))); }

void AudioManager::PlayAudio(std::string_view sound) {
    const AudioClip& clip = FindSound(sound);
    const auto justStarted = [&](const AudioSource& source) { return Playing(clip)(source) && source.Elapsed() == 0; };
    if (std::ranges::none_of(listAudio, justStarted)) PlayEffect(clip);
}

void AudioManager::PlayEffect(const AudioClip& clip) {
    AudioSource* source = isMute ? nullptr : FreeSource();
    if (!source) return;
    source->Play(clip, kEffectVolume * settings_.soundValue);
    ++timesPlayed_[&clip];
}

AudioSource* AudioManager::FreeSource() {
    const auto silent = std::ranges::find_if_not(listAudio, &AudioSource::IsPlaying);
    if (silent != listAudio.end()) return &*silent;
    return listAudio.size() < audioCount ? &listAudio.emplace_back() : nullptr;
}

void AudioManager::StopAudio(std::string_view sound) {
    const auto source = std::ranges::find_if(listAudio, Playing(FindSound(sound)));
    if (source != listAudio.end()) source->Stop();
}

void AudioManager::PlayMusic(MusicType type) {
    if (!isMusicMute) musicAudio.Play(FindMusic(NameOf(type)), kMusicVolume * settings_.musicValue, true);
}

void AudioManager::ChangeMusic() {
    isMusicMute = settings_.isMusicOn != 1;
    StopMusic();
    PlayMusic(MusicType::HomeMusic);
}

void AudioManager::ChangeMusicVolume() {
    musicAudio.SetVolume(kMusicVolume * settings_.musicValue);
    if (settings_.isMusicOn == 1 && !musicAudio.IsPlaying() && musicAudio.Clip()) {
        musicAudio.Play(*musicAudio.Clip(), musicAudio.Volume(), true);
    }
}

void AudioManager::PlayAudioClip(std::string_view sound, float volume, bool loop) {
    const AudioClip& clip = FindSound(sound);
    if (!isMusicMute) otherAudio.Play(clip, volume, loop);
}

bool AudioManager::IsPlaying(std::string_view sound) const {
    return std::ranges::any_of(listAudio, Playing(FindSound(sound)));
}

int AudioManager::TimesPlayed(std::string_view sound) const {
    const auto count = timesPlayed_.find(&FindSound(sound));
    return count == timesPlayed_.end() ? 0 : count->second;
}

}  // namespace ember
