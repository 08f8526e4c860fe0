#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

/// The Gallows Engine, a boiler that walks on two legs and aims a long gun: an aimed burst, grenades lobbed to both
/// sides, chains dropped on marked spots of the view, a saw rolled at the hero and a triple shot that sweeps the
/// ground toward itself.
class B4_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kGrenades, kChains, kSaw, kSweep };

    /// A burst shot and a triple-shot shot hit for this share of their damage.
    static constexpr float kShotShare = 0.15f;

    B4_PlayAnimation();

    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

    void Update() override;

    /// Whom the boss aims at now, which may be a decoy rather than a hero.
    Ref<Object> Target() const;

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    void PlayNormalAttackWithTarget(Vec2 position, float aSpeed);
    void OnShootingLoopEnd();
    void PlaySkill4();
    void OnAttackeNormalAttack();
    void OnAttackSkill4Atatck();
    void Shoot(EnemyObjType key, int skill, float turn);
    void OnAttackSkill1();
    BossWait HoldSkill();
    Routine OnInstanceSkill2(BossWait done);
    void InstanceXich(Vec2 position, float angle, float time);
    void OnCallSkill3();
    Routine CallSawBossMode(BossWait done);
    class B4_Saw& PlaceSaw();
    void RollSaw(const Lease<class B4_Saw>& saw);

    Ref<Object> smallGunPoint_, bigGunPoint_, sawPoint_;
    Lease<Object> marker_;  // The chain routine's one warning.
    bool isNormalAttack_ = false, isOnSkill4_ = false;
    float sweepSide_ = 1;  // Which way the sweep moves: toward the boss.
};

void RegisterB4();

}  // namespace ember
