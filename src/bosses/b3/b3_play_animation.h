#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

class B3_Skill3Bullet;
class LineRenderer;

/// The Lantern Warden, a walker: a fist to either side, two beams that sweep out from its feet, a burning hover that
/// drifts over the hero, embers that split where they land, and a slow ball of fire that stuns.
class B3_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kLasers, kFlameHover, kSplittingBalls, kUltBall };

    B3_PlayAnimation();

    /// Where the beams first meet the ground, either side of the boss.
    float startPos = 4;
    /// How fast that meeting point runs outward, in units a second.
    float laserSpeed = 3.5f;
    /// The seconds of the sweep; a hold of half a second follows.
    float timeOnLaser1 = 2;

    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

    /// Whether a beam or its end shows.
    bool IsBeaming() const;
    bool IsHovering() const { return isHovering_; }
    bool IsFlameLit() const;

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    void PlaySkill1();
    void PlaySkill2();
    void PlaySkill3();
    void PlaySkill4();
    Routine ShowLaser();
    void ShootBeamInDir(Vec2 start, Vec2 dir, Object& beamEnd, LineRenderer& line);
    void HideLaser();
    Routine BurnBelow();
    void EndHover();
    void Land();
    void MakeBalls();
    void ThrowBalls();
    void CallAttackSkill4();

    Ref<EnemyAttack> at1_, at2_;
    Ref<Object> shootPoint_, flame_;
    Ref<LineRenderer> line1_, line2_;
    Lease<Object> beamEndCache1_, beamEndCache2_;
    std::vector<Ref<B3_Skill3Bullet>> balls_;
    float groundedY_ = 0;
    bool isHovering_ = false;
};

void RegisterB3();

}  // namespace ember
