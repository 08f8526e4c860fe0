#pragma once

#include <deque>
#include <map>

#include "core/services/audio_types.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace ember {

struct SaveState;

/// The one place that plays sound: effects on a limited set of sources, one music track and one free clip,
/// all at the player's saved switches and volumes.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    /// `settings` must be loaded by the time this starts, and outlive it.
    explicit AudioManager(const SaveState& settings) : settings_(settings) {}

    void OnCreate() override;
    void Start() override;

    /// Plays the effect once; it is dropped if `audioCount` effects are playing already.
    void PlayAudio(AudioType type);
    /// Plays a recipe by its name, at most once a step: a blow that lands on a crowd is one hit to the ear.
    void PlayAudio(std::string_view sound);
    void StopAudio(AudioType type) { StopAudio(NameOf(type)); }
    void StopAudio(std::string_view sound);
    void SetSoundAudio(int isSoundOn) { isMute = isSoundOn != 1; }

    /// Starts the track from its beginning, unless music is off.
    void PlayMusic(MusicType type);
    void StopMusic() { musicAudio.Stop(); }
    /// Follows the saved music switch; switching on starts the home music.
    void ChangeMusic();
    /// Follows the saved music volume.
    void ChangeMusicVolume();

    /// The free clip follows the music switch, not the sound switch.
    void PlayAudioClip(std::string_view sound, float volume, bool loop);
    void StopAudio() { otherAudio.Stop(); }

    bool IsPlaying(std::string_view sound) const;
    /// How often the effect has been started.
    int TimesPlayed(std::string_view sound) const;
    int TimesPlayed(AudioType type) const { return TimesPlayed(NameOf(type)); }

    bool isMute = false;
    bool isMusicMute = false;
    size_t audioCount = 16;
    std::deque<AudioSource> listAudio;
    AudioSource musicAudio;
    AudioSource otherAudio;

private:
    void PlayEffect(const AudioClip& clip);
    AudioSource* FreeSource();

    const SaveState& settings_;
    std::map<const AudioClip*, int> timesPlayed_;
};

}  // namespace ember
