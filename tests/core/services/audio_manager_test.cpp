/*
 * Drives an AudioManager in a small world and reads back what its sources play, how loudly and how
 * often. Effects use a list of sources limited by audioCount, while music and single clips have a
 * source each. The manager sees later changes to the shared settings, so a test alters a field and
 * then makes the call that applies it. Time moves only when the world steps or runs, which makes
 * ages and repeat limits exact.
 */
#include "core/services/audio_manager.h"

#include <gmock/gmock.h>

#include "core/save/save_state.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

class AudioManagerTest : public testing::Test {
protected:
    // Returns the shared instance and not the object just made, so a second call yields the first
    // manager.
    AudioManager& Launch() {
        Instantiate("audio", [&](Object& object) { object.Add<AudioManager>(settings); });
        world.Step();
        return *AudioManager::instance;
    }

    static std::string Track(const AudioManager& audio) {
        return audio.musicAudio.IsPlaying() ? audio.musicAudio.Clip()->name : "none";
    }

    // Declared before the world so that it is destroyed after it, since the manager in that world
    // uses it.
    SaveState settings;
    World world;
};

TEST_F(AudioManagerTest, EveryTypeHasAClipAndAnUnknownNameFailsEvenWhenMuted) {
    for (const std::string_view name : EnumNames<AudioType>()) EXPECT_LT(FindSound(name).seconds, 5) << name;
    for (const std::string_view name : EnumNames<MusicType>()) EXPECT_GE(FindMusic(name).seconds, 60) << name;
    settings.isSoundOn = 0;
    EXPECT_THROW(Launch().PlayAudio("no_such_sound"), FatalError);
}

TEST_F(AudioManagerTest, EffectsShareALimitedSetOfSources) {
    AudioManager& audio = Launch();
    audio.audioCount = 2;
    for (int i = 0; i < 3; ++i) audio.PlayAudio(AudioType::Battle_Victory);
    EXPECT_EQ(audio.TimesPlayed(AudioType::Battle_Victory), 2);

    audio.StopAudio(AudioType::Battle_Defeat);
    audio.StopAudio(AudioType::Battle_Victory);
    EXPECT_TRUE(audio.IsPlaying("Battle_Victory")) << "only the first is stopped";
    audio.StopAudio(AudioType::Battle_Victory);
    EXPECT_FALSE(audio.IsPlaying("Battle_Victory"));

    for (int i = 0; i < 3; ++i) {
        audio.PlayAudio("hit");
        audio.PlayAudio("hit");
        world.Run(1);
    }
    EXPECT_EQ(audio.TimesPlayed("hit"), 3) << "once a step, on a source that has fallen silent";
}

TEST_F(AudioManagerTest, OneSoundRepeatsAtMostThreeTimesInATenthOfASecond) {
    AudioManager& audio = Launch();
    for (int step = 0; step < 6; ++step) {
        // Twelve requests in six steps, of which three may sound.
        audio.PlayAudio(AudioType::yi_atk1);
        audio.PlayAudio(AudioType::yi_atk1);
        world.Step();
    }
    EXPECT_EQ(audio.TimesPlayed(AudioType::yi_atk1), AudioManager::kRepeats) << "by its type, even twice a step";
    for (int step = 0; step < 30; ++step) {
        audio.PlayAudio("hit");
        world.Step();
    }
    EXPECT_EQ(audio.TimesPlayed("hit"), 15) << "three in every six steps, since a tenth of a second is six";
    world.Run(0.2f);
    audio.PlayAudio(AudioType::yi_atk1);
    EXPECT_EQ(audio.TimesPlayed(AudioType::yi_atk1), AudioManager::kRepeats + 1) << "and again after a pause";
}

TEST_F(AudioManagerTest, ACrowdOfEffectsStartedAtOnceSharesItsLoudnessButACueDoesNot) {
    AudioManager& audio = Launch();
    const char* crowd[] = {"hit", "hit_blade", "hit_metal", "hit_magic", "hit_heavy", "hit_crit", "block", "swing"};
    for (const char* sound : crowd) audio.PlayAudio(sound);
    audio.PlayAudio("warning");
    world.Run(0.1f);
    audio.PlayAudio("explosion");
    std::vector<float> shares;
    // Dividing by kEffectVolume leaves the share. Beyond four at once it is 4 over the number
    // started, so the fifth gets 4/5 and the eighth 4/8. The cue, and the explosion a tenth of a
    // second later, keep 1.
    for (const AudioSource& source : audio.listAudio) shares.push_back(source.Volume() / AudioManager::kEffectVolume);
    EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(1e-5f),
                                           std::vector<float>{1, 1, 1, 1, 4.f / 5, 4.f / 6, 4.f / 7, 4.f / 8, 1, 1}));
}

TEST_F(AudioManagerTest, WhenEverySourceIsBusyWhatMattersMoreTakesTheOldestOfWhatMattersLeast) {
    EXPECT_EQ(RoleOf("warning"), SoundRole::Cue);
    EXPECT_EQ(RoleOf("BtnClick"), SoundRole::Cue);
    EXPECT_EQ(RoleOf("jhin_atk4"), SoundRole::Blow);
    EXPECT_EQ(RoleOf("Ashe_AT1"), SoundRole::Blow);
    EXPECT_EQ(RoleOf("b1_atk1"), SoundRole::Plain);
    EXPECT_EQ(RoleOf("hit"), SoundRole::Plain);

    AudioManager& audio = Launch();
    audio.audioCount = 3;
    const auto clips = [&] {
        std::vector<std::string> names;
        for (const AudioSource& source : audio.listAudio)
            names.push_back(source.IsPlaying() ? source.Clip()->name : "-");
        return names;
    };
    for (const char* sound : {"Battle_Victory", "yi_atk1", "Battle_Defeat"}) {
        audio.PlayAudio(sound);
        // A step between the sounds gives each source a different age, which decides whose turn it
        // is to be cut off.
        world.Step();
    }
    audio.PlayAudio("explosion");
    EXPECT_THAT(clips(), testing::ElementsAre("Battle_Victory", "yi_atk1", "Battle_Defeat")) << "a plain one waits";
    audio.PlayAudio("jhin_atk4");
    EXPECT_THAT(clips(), testing::ElementsAre("jhin_atk4", "yi_atk1", "Battle_Defeat")) << "a blow takes the oldest";
    // It takes Battle_Defeat although yi_atk1 started earlier, because importance is weighed
    // before age.
    audio.PlayAudio("warning");
    EXPECT_THAT(clips(), testing::ElementsAre("jhin_atk4", "yi_atk1", "warning"));
    audio.PlayAudio("denied");
    EXPECT_THAT(clips(), testing::ElementsAre("jhin_atk4", "denied", "warning")) << "then the oldest blow";
    audio.PlayAudio("BtnClick");
    EXPECT_THAT(clips(), testing::ElementsAre("BtnClick", "denied", "warning"));
    audio.PlayAudio("e17_lock");
    EXPECT_EQ(audio.TimesPlayed("e17_lock"), 0) << "a cue does not cut off another";
}

TEST_F(AudioManagerTest, TheSoundSwitchGovernsEffectsAndTheMusicSwitchTheRest) {
    settings.isSoundOn = 0;
    AudioManager& audio = Launch();
    audio.PlayAudio(AudioType::claim);
    // This clip has its own source and follows the music switch, so it plays with effects off and
    // stays silent further down with music off.
    audio.PlayAudioClip("wheel_spin", 1, true);
    world.Run(5);
    EXPECT_EQ(audio.TimesPlayed(AudioType::claim), 0);
    EXPECT_TRUE(audio.otherAudio.IsPlaying());
    EXPECT_EQ(Track(audio), "HomeMusic");

    audio.StopAudio();
    audio.SetSoundAudio(1);
    settings.isMusicOn = 0;
    audio.ChangeMusic();
    audio.PlayMusic(MusicType::CampaignMusic);
    audio.ChangeMusicVolume();
    audio.PlayAudioClip("wheel_spin", 1, true);
    audio.PlayAudio(AudioType::claim);
    EXPECT_EQ(audio.TimesPlayed(AudioType::claim), 1);
    EXPECT_FALSE(audio.otherAudio.IsPlaying());
    EXPECT_EQ(Track(audio), "none");

    settings.isMusicOn = 1;
    audio.ChangeMusic();
    // Turning music on starts the home track, not the CampaignMusic asked for while it was off.
    EXPECT_EQ(Track(audio), "HomeMusic");
}

TEST_F(AudioManagerTest, SavedVolumesApplyWithoutRestartingTheMusic) {
    AudioManager& audio = Launch();
    audio.PlayAudio(AudioType::Battle_Victory);
    const float music = audio.musicAudio.Volume();
    world.Run(1);

    settings.soundValue /= 2;
    settings.musicValue /= 4;
    audio.PlayAudio(AudioType::claim);
    audio.ChangeMusicVolume();
    // The sound already playing keeps the volume it started with. The halved setting reaches the
    // one started after it.
    EXPECT_FLOAT_EQ(audio.listAudio[1].Volume(), audio.listAudio[0].Volume() / 2);
    EXPECT_FLOAT_EQ(audio.musicAudio.Volume(), music / 4);
    // About a second has been played, so the volume changed without starting the track again.
    EXPECT_GT(audio.musicAudio.Elapsed(), 0.9);
}

TEST_F(AudioManagerTest, ASecondManagerLeavesTheFirstPlaying) {
    AudioManager& first = Launch();
    first.PlayMusic(MusicType::CampaignMusic);
    EXPECT_EQ(&Launch(), &first);
    // The second manager's object is gone as well, not just unused.
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(Track(first), "CampaignMusic");
}

}  // namespace
}  // namespace ember
