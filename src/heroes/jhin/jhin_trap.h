#pragma once

#include "battle/hero/skill_object.h"

namespace ember {

/// E's trap: slides out along the ground and arms. The first enemy to step on it, or the end of `timeExist`, lights
/// the fuse, and the bloom that follows hits each enemy in it once.
class Jhin_Skill3 final : public SkillObject {
public:
    static constexpr float kSlide = 2, kSlideSeconds = 0.3f;
    static constexpr float kArmedSeconds = 4;
    static constexpr float kFuseSeconds = 0.4f;

    bool isExp = false;  ///< The fuse is lit.

    void OnInstance(Player& hero) override;

private:
    void Attack(Enemy& /*enemy*/, EffectType /*effect*/) override { LightFuse(); }
    void AttackSummon(IEnemy& /*summon*/, EffectType /*effect*/) override { LightFuse(); }

    void Arm();
    void LightFuse();
    void Bloom();
};

}  // namespace ember
