/*
 * Plays effects, music and one free clip, and decides which effects are heard when many are asked
 * for at once. An effect passes the mute switch, then the limit on its own repeats, then the
 * search for a source, and is recorded only once it has got through all three. Its role decides
 * whose source it may take and whether a crowd turns it down. The clip's address is the key for
 * the start times and the play counts.
 */
#include "core/services/audio_manager.h"

#include <algorithm>

#include "core/save/save_state.h"
#include "engine/render/effect.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

/// Those that are not a hero's own and yet must be heard.
constexpr std::string_view kCues[] = {"BtnClick",   "denied", "warning",      "wind_up",     "e17_lock", "canhbao_boss",
                                      "b_goiskill", "land",   "e7_arrow_hit", "charger_hop", "JumpSFX"};

/// Steps are sixtieths of a second, which sum with a rounding error.
constexpr double kSameMoment = 1e-9;

/// The heroes' attacks and skills, in the two runs in which they were added.
bool IsHeroSound(AudioType type) {
    // Both ends are included and the order of AudioType decides, so an entry inserted between them
    // becomes a Blow as well.
    const auto within = [type](AudioType first, AudioType last) { return type >= first && type <= last; };
    return within(AudioType::Ashe_AT1, AudioType::ya_1skill4) || within(AudioType::vi_atk1, AudioType::jhin_thaydan2);
}

auto Playing(const AudioClip& clip) {
    return [&clip](const AudioSource& source) { return source.Clip() == &clip && source.IsPlaying(); };
}

}  // namespace

SoundRole RoleOf(std::string_view sound) {
    // The cues come first because some of them, such as BtnClick, are AudioType names too. A name
    // that is neither a cue nor in the enum ends up Plain.
    if (std::ranges::find(kCues, sound) != std::end(kCues)) return SoundRole::Cue;
    const std::optional<AudioType> type = ParseEnum<AudioType>(sound);
    return type && IsHeroSound(*type) ? SoundRole::Blow : SoundRole::Plain;
}

void AudioManager::OnCreate() {
    if (instance) {
        // A second manager removes itself and leaves the first one, with its hook, in place.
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
    const auto started = starts_.find(&clip);
    // Only calls by name are held to one start per moment; the AudioType overload goes straight to
    // PlayEffect, where three may start together.
    if (started == starts_.end() || started->second.front() != RealTime()) PlayEffect(clip);
}

void AudioManager::PlayEffect(const AudioClip& clip) {
    if (isMute) return;
    const double now = RealTime();
    auto [started, isFirst] = starts_.try_emplace(&clip);
    std::array<double, kRepeats>& starts = started->second;
    // Filled so that a clip's first start passes the check below even at time 0: 0 - (-0.1) is the
    // full 0.1.
    if (isFirst) starts.fill(-kRepeatSeconds);
    // The last entry is the third latest start. After starts at 0, 0.03 and 0.06, a call at 0.09
    // is dropped and one at 0.1 plays.
    if (now - starts.back() < kRepeatSeconds - kSameMoment) return;
    const SoundRole role = RoleOf(clip.name);
    AudioSource* source = FreeSource(role);
    if (!source) return;
    // Recorded only now that a source is found, so a dropped effect does not use up a repeat or
    // add to the crowd.
    std::shift_right(starts.begin(), starts.end(), 1);
    starts.front() = now;
    std::erase_if(crowd_, [&](double start) { return now - start >= kCrowdSeconds - kSameMoment; });
    crowd_.push_back(now);
    // The crowd already counts this effect: the fifth start plays at 4/5 and the eighth at 4/8.
    // Those started earlier keep their volume.
    const float share = role == SoundRole::Cue ? 1 : std::min(1.f, static_cast<float>(kCrowd) / crowd_.size());
    source->Play(clip, share * kEffectVolume * settings_.soundValue);
    ++timesPlayed_[&clip];
}

AudioSource* AudioManager::FreeSource(SoundRole role) {
    const auto silent = std::ranges::find_if_not(listAudio, &AudioSource::IsPlaying);
    if (silent != listAudio.end()) return &*silent;
    // A deque keeps its elements in place as it grows at the end, so sources already handed out
    // stay valid.
    if (listAudio.size() < audioCount) return &listAudio.emplace_back();
    // Full: the oldest of those that matter least gives way, if it matters less than this one.
    AudioSource* yielding = nullptr;
    SoundRole least = role;
    for (AudioSource& source : listAudio) {
        const SoundRole its = RoleOf(source.Clip()->name);
        // Until something yields, only a strictly lesser role will do, so equals never displace
        // each other. For a Cue facing a Blow and two Plains, the Blow is picked first, then a
        // Plain, then the other Plain if it is older. Null means that nothing gives way.
        if (its < least || (yielding && its == least && source.Elapsed() > yielding->Elapsed())) {
            yielding = &source;
            least = its;
        }
    }
    return yielding;
}

void AudioManager::StopAudio(std::string_view sound) {
    const auto source = std::ranges::find_if(listAudio, Playing(FindSound(sound)));
    if (source != listAudio.end()) source->Stop();
}

void AudioManager::PlayMusic(MusicType type) {
    if (!isMusicMute) musicAudio.Play(FindMusic(NameOf(type)), kMusicVolume * settings_.musicValue, true);
}

void AudioManager::ChangeMusic() {
    // Set before PlayMusic, which checks it and stays silent when music is off.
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
    // The volume is used as given, without the player's saved volume. The clip is looked up even
    // when music is off.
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
