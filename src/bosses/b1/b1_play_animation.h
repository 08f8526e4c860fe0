#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

/// The Hollow Regent: a swing to either side, a rain of swords, a golden sword that crosses the field, and an orb
/// that drags the hero in for one more swing.
class B1_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kFallingSwords, kYellowSword, kMagicBall };

    B1_PlayAnimation();

    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

    /// The orb has burst at `x`: the boss, unless it is busy, dashes there and swings.
    void MoveToTarget(float x);

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    Routine CallSwords();
    Routine SendYellowSwords();
    void SendYellowSword(float side, bool endsSkill);
    void Swing(EnemyAttack& box, AudioType sound);
    void TakeAim();
    void ThrowBall();

    Ref<EnemyAttack> at1_, at2_;
    Ref<Object> shootPoint_;
};

void RegisterB1();

}  // namespace ember
