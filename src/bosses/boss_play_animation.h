#pragma once

#include <optional>
#include <vector>

#include "battle/enemy/enemy_play_animation.h"
#include "core/services/audio_types.h"

namespace ember {

/// The shape of every boss's driver: the entrance, the walk to either side, the victory pose and the death. A kit adds
/// its attacks, and runs whatever they still have to do on `action`, which death and victory cancel.
class BossPlayAnimation : public EnemyPlayAnimation {
public:
    BossPlayAnimation();

    /// Which way `PlayMove` walks: 1 is right.
    float directionMove = 1;

    void PlayStartAnim() override;
    void PlayWinAnim() override;
    void PlayIdle() override;
    void PlayMove() override { Loop(directionMove > 0 ? moveRight : moveLeft); }
    void PlayDie() override;
    void ResetLife() override;

    /// That skill's entry of the boss's `percentDmg`.
    float DamageFactor(int skillIndex) const;
    float SkillDamage(int skillIndex) const { return entity->status.damage * DamageFactor(skillIndex); }

protected:
    /// An effect that the rig's event of the same name shows on a bone. It is for the eye and ear alone.
    struct Cue {
        std::string event, bone;
        float shake = 0;
    };

    void OnStart(TrackEntry& entry) override;
    void OnEvent(TrackEntry& entry, const std::string& event) final;
    /// Hears every event that is not a cue.
    virtual void OnSkillEvent(const std::string& animation, const std::string& event) = 0;

    /// `effectFile` holds an effect for each, named as its event.
    void AddCues(std::string_view effectFile, std::initializer_list<Cue> cues);
    void AddExplosionPoints(std::initializer_list<std::string_view> bones);
    /// From now on that bone is held at `targetPosition`.
    void AimWith(std::string_view boneName);

    float HeroX() const;

    std::string startAnim = "start", winAnim = "win", moveLeft = "moveLeft", moveRight = "moveRight";
    /// Loops on the top track for as long as the boss lives, if it names an animation.
    std::string mixAnim;
    std::optional<AudioType> entranceSound = AudioType::canhbao_boss;
    /// The explosions of the death beyond one for each point.
    int minExtraExplosions = 2, maxExtraExplosions = 3;
    Vec2 targetPosition{0, 0};

private:
    struct ShownCue {
        Ref<Object> effect;
        float shake;
    };

    Routine ShowEXP();

    std::vector<Ref<Object>> expPos_;
    std::vector<ShownCue> cues_;
};

// What boss kits ask all the time.

bool IsBossMode();
bool IsCampaign();
/// -1 or 1, with equal chance.
float RandomSide();
void PlaySound(AudioType sound);

}  // namespace ember
