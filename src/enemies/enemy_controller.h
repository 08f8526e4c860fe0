#pragma once

#include "battle/enemy/enemy_ai.h"
#include "core/events/event_names.h"
#include "core/pools/pool_key_types.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"
#include "enemies/kit_traits.h"

namespace ember {

class Effect;

/// What the controllers of all nineteen families share: the reactions, the warning before each move, and the choice
/// of variant that turns the same controller into the family's mini boss. A kit adds what its moves do.
class EnemyController : public EnemyPlayAnimation {
public:
    EnemyController();

    /// The variant of the skill, from 0: fixed for a regular enemy, chosen before each move by a mini boss.
    int index = 0;
    const bool isMB;

    void SetFamily(int family);

    void PlayNormalAttack() final;
    void PlaySkillAnim(int i) final;
    void PlayIdle() override;
    void PlayDie() override;
    void Silent(float time) override;

    void OnCreate() override;

protected:
    static constexpr float kSkillFactor = 2;

    /// Names the animations of a variant: "skill1" for 0, and likewise "attack1" in a family with two attacks.
    virtual void UseVariant(int variant);
    virtual void BeginAttack() { Play(attack); }
    virtual void BeginSkill() { Play(skill); }

    /// The named events of `attack` and of `skill`. For those of further animations extend `OnEvent`.
    virtual void OnAttackEvent(std::string_view /*event*/) {}
    virtual void OnSkillEvent(std::string_view /*event*/) {}

    void OnEvent(TrackEntry& entry, const std::string& event) override;
    void Interrupt() override;
    bool ShrugsOffHits() const override;
    float LandingHeight() const override;
    void OnCompleteThrowAway() override;

    /// Moves the glint that warns of each move from the chest to a bone.
    void WarnFrom(std::string_view bone);

    /// A hidden effect that follows a bone, at the figure's size. Draw it facing right, like the rig.
    Effect& AddBoneEffect(std::string_view effect, std::string_view bone);

    float Damage() const { return entity->status.damage; }
    float Forward() const { return enemyInfor->Forward(); }
    /// Arms a box with `factor` times the enemy's damage, its spark facing the way of the blow.
    void Arm(EnemyAttack& box, float factor = 1, DamageState state = DamageState::None, float time = 0,
             float directionOrValue = 0);
    /// Level and forward; a negative speed backs off.
    void Lunge(float velocity) { rb->SetVelocity({Forward() * velocity, 0}); }
    void Halt() { rb->SetVelocity({0, 0}); }
    void Recoil(float distance, float seconds) {
        action.MoveXTo(object, object.Position().x - Forward() * distance, seconds);
    }
    void ShowDash() { InitDas(isMB ? traits_->miniBossDustScale : traits_->dustScale); }
    static void Sound(auto sound) { AudioManager::instance->PlayAudio(sound); }

    /// The component `T` of a pooled object at `point`, mirrored as the enemy is.
    template <class T>
    T& Spawn(EnemyObjType key, Vec2 point, float degrees = 0) {
        T& spawned = EnemyObjPooler::ins->GetObject<T>(key, point, degrees);
        spawned.object.SetLocalScale(spawned.object.LocalScale() * object.LocalScale());
        return spawned;
    }

    /// An animation that loops on `mixTrack` from the first idle on, such as a turning wheel or a flame.
    std::string mix;
    int mixTrack = topTrack;
    std::string_view deathSound = "enemy_death";

private:
    void Warn(std::string_view effect);

    const KitTraits* traits_ = nullptr;
    Ref<Effect> warning_;
    Ref<Effect> windUpMark_;  ///< None for a flyer, whose feet are off the ground.
    bool flies_;
    bool isAttacking_ = false;
};

}  // namespace ember
