#pragma once

#include <vector>

#include "enemies/enemy_controller.h"
#include "enemies/muzzle.h"

namespace ember {

/// The archer in a beetle's shell, which turns most of every hit until he opens it to shoot. He looses four arrows at
/// a time; his skill is a rocket, or a blast of the keg on his back that hurts him too.
class E7_PlayAnimation final : public EnemyController {
public:
    E7_PlayAnimation();

    bool isOpenArmor = false;

    void ResetLife() override;
    void Update() override;

protected:
    void BeginSkill() override;
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void OnComplete(TrackEntry& entry) override;
    void ClearOnThrowAway() override;
    void Interrupt() override;
    float DeathSlide() override;

private:
    Routine NormalAttack();
    void IntanceTenLua();
    void Blast();
    void CheckAttack();

    void SetArmorOpen(bool isOpen);
    void OpenArmor();
    void OnCloseArmor();

    const float rangeDamage_;
    std::vector<Muzzle> p_;  // Along the bow, from the top.
    Ref<Effect> blastMark_;
    Tween openTween_;
};

void RegisterE7();

}  // namespace ember
