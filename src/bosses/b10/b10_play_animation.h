#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

class B10_Skill2;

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

private:
    bool IsHeroOnTheLeft() const { return object.Position().x > HeroX(); }
    Vec2 TargetPosition() const;

    void ThrowMoon(const Object& from, float targetX);
    Routine DropStars();
    void MakeBall();
    void ThrowBall();
    Routine Rain();
    void MakeStreak(Vec2 base);
    void Foretold();
    Routine Barrage();

    Ref<Object> skill2ShootPoint_, rightShootPoint_, leftShootPoint_;
    Ref<B10_Skill2> b10_Skill2_;
};

void RegisterB10();

}  // namespace ember
