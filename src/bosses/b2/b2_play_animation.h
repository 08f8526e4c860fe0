#pragma once

#include "bosses/boss_play_animation.h"

namespace ember {

/// Old Kiln, a gunner that never walks: a single shot, a volley, a double leap onto the hero, and a chain of crushers
/// dropped from the sky. Wounded, it repeats the leap and the volley.
class B2_PlayAnimation final : public BossPlayAnimation {
public:
    /// The landing is no skill of its own, but has its own damage factor.
    enum Skill { kJumpSlam, kLanding, kVolley, kCrusher };

    B2_PlayAnimation();

    void PlaySkillAnim(int i) override;

    void Update() override;

protected:
    void OnSkillComplete(const std::string& animation) override;

private:
    void PlaySkill1();
    void SlamBesideHero();
    void AnnounceLanding();
    void PlaySkill3();
    Routine CallBullet();
    void OnInstanceBullet(bool isSkill);
    void PlaySkill4();
    void OnInstanceRear();
    void OnCrusherCalled();
    /// True once in a cast, if the boss is wounded.
    bool TakeRepeat();

    Ref<EnemyAttack> at1_, at2_;
    Ref<Object> shootPoint_, shootEffect_;
    bool hasRepeated_ = false;
    int bossModeSkill1Count_ = 0;  // Leaps still due.
    int skill4Count_;              // Crushers still to follow.
    float crusherX_ = 0;
};

void RegisterB2();

}  // namespace ember
