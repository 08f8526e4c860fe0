#pragma once

#include <vector>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_attack.h"
#include "battle/fighter/entity_play_animation.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// The animation driver of every enemy, mini boss and boss. It keeps the fighter busy while an attack plays, holds the
/// brain during reactions, and plays the death that takes the object off the field. Kits derive from it.
class EnemyPlayAnimation : public EntityPlayAnimation {
public:
    /// Add it after `AssembleEnemy`, so that a kit's constructor can already add its boxes and points.
    EnemyPlayAnimation();

    Ref<Enemy> enemyInfor;
    std::string attack = "attack", skill = "skill", move = "run", walking = "walk";
    /// What the brain passed to the last `PlaySkillAnim`: for a regular enemy, whether the target was near.
    int d = 0;
    /// Something is playing that an ordinary hit does not interrupt.
    bool isSkill = false;

    virtual void PlayStartAnim() {}
    virtual void PlayWinAnim() {}
    virtual void PlayNormalAttack() { Play(attack); }
    virtual void PlaySkillAnim(int i);
    virtual void PlayMove();
    void PlayWalking();
    bool IsPlaying(std::string_view animation) const { return skeleAnim->CurrentName(mainTrack) == animation; }

    void PlayIdle() override;
    void PlayGetHit(float time) override;
    void PlayDie() override;
    void ResetLife() override;

    /// A hit-box that follows the rig's box of that name and shows `effect` on whom it hits.
    EnemyAttack& AddAttackBox(std::string_view box, EffectType effect = kNoEffect);

    void Start() override { PlayStartAnim(); }
    void OnDisable() override { Interrupt(); }

protected:
    /// Only the main track tells what the enemy is doing; overlays on the others leave it free.
    void OnStart(TrackEntry& entry) override;
    void OnComplete(TrackEntry& entry) override;
    void OnControlChanged(bool inControl) override;
    void ClearOnThrowAway() override;

    /// The one place where a running attack is cut short, by a flinch, stun, freeze, throw or death, or by leaving
    /// the field. It ends `action` and disarms the boxes; a kit extends it to hide what its attacks show.
    virtual void Interrupt();
    virtual void OnCompleteSkill() { PlayIdle(); }
    /// Whether an ordinary hit leaves what is playing alone.
    virtual bool ShrugsOffHits() const { return entity->status.isUsingSkill && isSkill; }

    /// What every death begins with. A kit with a death of its own calls it, and `OnCompleteDie` or `InActive` last.
    void BeginDying();
    /// How far along x the death carries it.
    virtual float DeathSlide();
    /// The corpse fades, then leaves through the two below.
    virtual void OnCompleteDie();
    virtual void InActive();
    /// A regular enemy goes back to its pool; the others are destroyed.
    virtual void InActive2();

    /// Kicks up dust behind the feet.
    void InitDas(float scaler);

    /// Owns the tweens, delayed calls and routines of the running attack.
    TimerOwner action;

private:
    std::vector<Ref<EnemyAttack>> boxes_;
};

}  // namespace ember
