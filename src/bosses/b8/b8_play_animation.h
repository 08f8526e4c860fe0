#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

class B8_KhoaSkillBall;

/// The Rime Censer: a tall reliquary of frosted glass around an ember heart, which never walks far. Its arm fires three
/// bolts, and it calls a rolling ball of frost, a rain of shards, a sealing orb and a spear out of the ground.
class B8_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kRollingBall, kShardRain, kSealingOrb, kIceSpear };

    B8_PlayAnimation();

    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;
    void Update() override;

    /// The shard rain's offsets from its centre, in order, for a centre right of the middle when `side` is -1.
    static std::vector<float> ShardOffsets(float side, bool isBossMode);

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    Routine MoveTargetPosition(float seconds, Vec2 endPos);
    Routine ISkill1BossMode();
    Routine StartSpawnIce();
    void InstanceNormal();
    void InstanceSkill1();
    void InstanceSkill3Ball();
    void ThrowBall();
    void InstanceIceSpear();
    void RestAim();

    std::vector<Ref<Object>> normalShootPoints_;
    Ref<Object> skill3ShootPoint_;
    Ref<B8_KhoaSkillBall> ball_;
    Vec2 baseTargetOffset_{0, 0};
    bool isAiming_ = false;
    int skill2Count_ = 0;
    Vec2 basePosSkill2_{0, 0};
};

void RegisterB8();

}  // namespace ember
