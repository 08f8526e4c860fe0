#pragma once

#include <vector>

#include "battle/hero/skill_object.h"
#include "engine/render/sprite_renderer.h"

namespace ember {

class Pyke_PlayAnimation;

/// His own spark, in the colour of the sea, on an enemy he has hit.
void ShowPykeImpact(const Enemy& enemy, float facing);

/// The spear in his hands, for the combo.
class Pyke_HitBox final : public PlayerAttack {
private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// Q's spear: flies the charged length, stays a moment, and drags those it hit a share of the way back.
class Pyke_Spear final : public SkillObject {
public:
    float timeMove = 0.3f;        ///< Of the longest throw's flight; a shorter one takes a share of it.
    float timeSpearExist = 0.3f;  ///< Of the wait at the end of the longest throw.
    float timePullback = 0.2f;
    float devValue = 6;  ///< The pull covers this fraction, inverted, of the way back to where he threw from.
    float kTugSeconds = 0.12f;

    Ref<SpriteRenderer> rope;  ///< From its butt back to his hands.

    /// Flies `length` ahead of the hero. Its times are shares of the longest throw's, by length.
    void Throw(float length, float longest);

    void Update() override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void Retract();
    void PullBack();

    std::vector<Ref<Enemy>> enemies_;
    float origin_ = 0;
    Tween flight_;
};

/// E's serpent: rises where the dash begins, coils, and bites along its path, stunning what it bites.
class Pyke_Snake final : public SkillObject {
public:
    float timeToBite = 0.3f;
    float biteSeconds = 0.1f;

    void OnInstance(Player& hero) override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// R's strike all around him; a kill leaves R ready.
class Pyke_Skill4 final : public AreaStrike {
public:
    Ref<Pyke_PlayAnimation> kit;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
};

}  // namespace ember
