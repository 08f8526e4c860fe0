#pragma once

#include <array>
#include <deque>
#include <map>

#include "core/services/audio_types.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace ember {

struct SaveState;

/// How much a sound matters when there are more than the sources can play.
enum class SoundRole {
    Plain,  ///< Hits, swings and all the rest: the first to give way.
    Blow,   ///< The heroes' own attacks and skills.
    Cue,    ///< What a player must notice: clicks, warnings, a boss's call, a lock, a landing.
};

SoundRole RoleOf(std::string_view sound);

/// The one place that plays sound: effects on a limited set of sources, one music track and one free clip,
/// all at the player's saved switches and volumes.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    /// `settings` must be loaded by the time this starts, and outlive it.
    explicit AudioManager(const SaveState& settings) : settings_(settings) {}

    /// The bake levels all clips with one another; these leave room for several to sound at once.
    static constexpr float kEffectVolume = 0.7f;
    static constexpr float kMusicVolume = 0.45f;
    /// One sound starts at most this often within `kRepeatSeconds`: more would only be louder, not heard as more.
    static constexpr int kRepeats = 3;
    static constexpr double kRepeatSeconds = 0.1;
    /// A crowd shares its loudness: past `kCrowd` effects started within `kCrowdSeconds`, each plays at `kCrowd` over
    /// their number of the volume, but for a cue.
    static constexpr int kCrowd = 4;
    static constexpr double kCrowdSeconds = 0.06;

    void OnCreate() override;
    void Start() override;

    /// Plays the effect once. When `audioCount` effects are playing already, it takes the source of the oldest
    /// that matters less (`RoleOf`), or else is dropped; it is dropped too past `kRepeats` starts of its own, and
    /// turned down in a crowd (`kCrowd`).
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
    AudioSource* FreeSource(SoundRole role);

    const SaveState& settings_;
    std::map<const AudioClip*, int> timesPlayed_;
    /// When each clip was last started, the latest first.
    std::map<const AudioClip*, std::array<double, kRepeats>> starts_;
    /// When the effects of the last `kCrowdSeconds` were started.
    std::vector<double> crowd_;
};

}  // namespace ember
