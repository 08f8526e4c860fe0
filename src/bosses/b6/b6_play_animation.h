#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

/// The Cinder Sapper, a bomber that keeps its ground: a lobbed bomb thrown over whatever else it does, a field of
/// mines, a walk to its own side and a bomb rolled across the field, a seal that locks the hero's skills, and three
/// rockets called down one after another onto marked spots.
class B6_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kMines, kRoll, kLock, kRockets };
    /// The track of the throw, above all the others.
    static constexpr int mix_MiniTrack = 5;

    B6_PlayAnimation();

    void PlayIdle() override;
    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    void PlaySkill1();
    void PlaySkill2();
    void PlaySkill3();
    void PlaySkill4();
    void InstanceNormalBoom();
    void InstanceSkill1();
    void InstanceSkill1Pos(float x);
    void InstanceLockSkill();
    void InstanceSkill2Boom(float direction);
    Routine InstanceTenLua(BossWait waiting);

    Ref<Object> normalShootPoint_, skill2ShootPoint_;
    Lease<Object> marker_;  // The mark of the seal or of the next rocket, shown before its blow is launched.
    float lockX_ = 0;
    int count_ = 0;  // Mines laid in this cast.
};

void RegisterB6();

}  // namespace ember
