#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/enemy/enemy_play_animation.h"
#include "battle/fighter/event_answers.h"
#include "bosses/boss_wait.h"
#include "core/pools/item_pool_controller.h"
#include "core/pools/pool_key_types.h"
#include "core/pools/poolers.h"
#include "core/services/audio_types.h"

namespace ember {

/// The shape of every boss's driver: the entrance, the walk to either side, the victory pose and the death. A kit adds
/// its attacks, and runs whatever they still have to do on `action`, which death and victory cancel. An animation
/// that ends without starting another gives way to the idle, which ends the skill.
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

    /// That skill's entry of the boss's `percentDmg`, or 1 for the normal attack (`BossAI::kNormalAttack`).
    float DamageFactor(int skillIndex) const;
    float SkillDamage(int skillIndex) const { return entity->status.damage * DamageFactor(skillIndex); }

protected:
    /// An effect that the rig's event of the same name shows on a bone. It is for the eye and ear alone.
    struct Cue {
        std::string event, bone;
        float shake = 0;
    };

    void OnCreate() override;
    void OnStart(TrackEntry& entry) override;
    void OnEvent(TrackEntry& entry, const std::string& event) final;
    void OnComplete(TrackEntry& entry) final;
    void Interrupt() override;

    /// Answers the rig's `event` in `animation`. Declare answers in the kit's constructor: they and the cues are
    /// checked against the rig when the boss is made.
    void When(std::string_view animation, std::string_view event, EventAnswers::Answer answer) {
        answers_.Add(animation, event, std::move(answer));
    }
    /// Hears the end of every animation on any track but the entrance, the victory and the death. Start the next part
    /// of a skill here; the last part needs nothing, for the idle follows.
    virtual void OnSkillComplete(const std::string& /*animation*/) {}

    /// Takes a skill object from the pool. It deals `DamageFactor(skill)` times the boss's damage, and keeps the
    /// last damage of a boss who is gone.
    template <class T>
    T& Launch(EnemyObjType key, Vec2 position, int skill) {
        T& launched = EnemyObjPooler::ins->GetObject<T>(key, position);
        launched.SetCaster(*enemyInfor, DamageFactor(skill));
        return launched;
    }
    /// Takes from the pool an object that the cast shows now and launches later, such as a shot held in the hand. If
    /// the cast is cut before `Launched`, by a flinch, the death or the victory, the object is put away unlaunched.
    template <class T>
    T& Ready(EnemyObjType key, Vec2 position, int skill) {
        T& readied = Launch<T>(key, position, skill);
        unlaunched_.emplace_back(readied.object);
        return readied;
    }
    /// The object readied earlier has left: a cut no longer puts it away.
    void Launched(const Object& object);

    /// Holds the boss in its skill, even in its idle pose, until the object given the wait calls it back; `then` goes
    /// on with the skill. A cut, the death or the victory ends the wait unheard.
    BossWait Wait(std::function<void()> then);
    bool IsWaiting() const { return static_cast<bool>(waitThen_); }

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

    friend class BossWait;

    Routine ShowEXP();
    void EndWait();

    std::vector<Ref<Object>> expPos_;
    std::vector<ShownCue> cues_;
    EventAnswers answers_;
    std::vector<Lease<Object>> unlaunched_;
    std::function<void()> waitThen_;
    int waitTicket_ = 0;
};

// What boss kits ask all the time.

bool IsBossMode();
bool IsCampaign();
/// -1 or 1, with equal chance.
float RandomSide();
void PlaySound(AudioType sound);

}  // namespace ember
