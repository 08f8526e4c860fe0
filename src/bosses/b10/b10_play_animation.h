#pragma once

#include <vector>

#include "bosses/b10/b10_skills.h"
#include "bosses/boss_play_animation.h"

namespace ember {

/// The Moonwake Oracle: a moon thrown across the field, falling stars that feed her, a ball that swells in her hands,
/// a coloured rain that tells which of her gifts follows, and a barrage of stars.
class B10_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kFallingStars, kGrowingBall, kColourRain, kStarBarrage };
    /// What the rain's colour foretells.
    enum Colour { kMoreDamage, kHeal, kSlow };

    B10_PlayAnimation();

    void PlayIdle() override;
    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

    int chooseColor = kMoreDamage;

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    bool IsHeroOnTheLeft() const { return object.Position().x > HeroX(); }
    Vec2 TargetPosition() const;

    void ThrowMoon(const Object& from, float targetX);
    Routine DropStars();
    void MakeBall();
    void ThrowBall();
    Routine Rain();
    void MakeStreak();
    void Foretold();
    Routine Barrage();
    std::vector<Ref<B10_Ult>> CallWave(float x);

    Ref<Object> skill2ShootPoint_, rightShootPoint_, leftShootPoint_;
    Ref<B10_Skill2> b10_Skill2_;
    std::vector<Lease<B10_MSB>> rain_;  // The streaks of the rain that is falling, until its gift is given.
};

void RegisterB10();

}  // namespace ember
