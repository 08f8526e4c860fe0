#pragma once

#include <vector>

#include "bosses/boss_play_animation.h"

namespace ember {

class B7_NormalThienThach;

/// The Cinder Augur: meteors called up beside it and loosed at the hero, a fan of bullets, prisons that hold the hero
/// still, a ball that carries a swelling cluster, and pets that run at the hero and go off.
class B7_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kBulletFan, kPrison, kMagicBall, kPets };

    B7_PlayAnimation();

    void PlayIdle() override;
    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

private:
    void Skill1Attack();
    Routine ISkill1Attack();
    void InstanceSkill1Bullet(float angle);
    /// Calls up the meteors on the side away from the hero, `side` 1 being right.
    void PlaceMeteors(float side);
    void InstanceNormalThienThach(Vec2 at, Vec2 direction);
    Routine AttackNormal();
    void InstanceNgucPhep();
    Routine SpawnPet(Vec2 from);
    void InstanceMagicBall();
    Vec2 HeroPosition() const;

    std::string attackLeft = "attackLeft", attackRight = "attackRight";
    std::string skill1 = "skill1", skill2 = "skill2", skill3 = "skill3", skill4 = "skill4";
    std::string mix_poligon = "mix_poligon";
    static constexpr int mix_MiniTrack = 5;

    Ref<Object> skill1ShootPoint_, normalShootPoint_, skill3ShootPoint_;
    std::vector<Ref<B7_NormalThienThach>> normals_;
};

void RegisterB7();

}  // namespace ember
