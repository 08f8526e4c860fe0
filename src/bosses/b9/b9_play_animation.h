#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

/// The Wine Artificer, an engineer who walks the field on iron legs: it lobs a shell high over the field, draws a
/// triangle of lasers on the ground, throws a bomb that bounces and stuns, sets a claw turret that drags the hero
/// into its blast, and keeps small turrets of its own on the field all along.
class B9_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kLaser, kBomb, kClaw };

    /// Turrets counted alive, for every B9 at once.
    static inline int USungCount = 0;
    int maxU = 2;
    float timeSpawn = 4;

    B9_PlayAnimation();

    void PlayStartAnim() override;
    void PlayIdle() override;
    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

    /// Drops one turret, which jumps to a random spot of the ground.
    void OnInstanceSkill1();

protected:
    void OnStart(TrackEntry& entry) override;
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;
    void OnCompleteDie() override;

private:
    Routine SpawnU();
    void PlaySkill1();
    void OnInstanceSkill2(Vec2 pos);
    void InstanceClawTurret();
    void ShootArc(const Object& from, std::string_view look);
    void ThrowBomb(const Object& from, float side);

    Ref<Object> skill1ShootPoint_, rightShootPoint_, leftShootPoint_;
    Lease<Object> clawMark_;  // Where the claw turret will rise, shown through the wind-up.
    float clawX_ = 0;
};

void RegisterB9();

}  // namespace ember
