#pragma once

#include <optional>

#include "battle/hero/cool_down.h"
#include "battle/hero/player.h"

namespace ember {

/// The cool-downs of the hero on the field, on the game's clock. The benched hero's stand still until he returns;
/// the spell and the mastery are ready again after every swap. The HUD only draws what is here.
class CountDownSkill final : public Component {
public:
    static inline Ref<CountDownSkill> Ins;

    CountDownSkill() { Ins = this; }

    bool IsCanUseSkill(Skill skill) const { return Of(skill).isReady; }
    /// Starts the skill's cool-down, or starts it over.
    void SetUseSkill(Skill skill) { skills_[IndexOf(skill)].Start(); }
    /// Q's remaining cool-down becomes `seconds`, however much was left; the ready call follows as usual.
    void AbateTimeSkill1(float seconds) { skills_[IndexOf(Skill::Q)].SetRemaining(seconds); }
    /// E's remaining cool-down is cut by `seconds`. If that ends it, E is ready at once, without the ready call.
    void AbateTimeSkill3(float seconds) { skills_[IndexOf(Skill::E)].Shorten(seconds); }

    /// Each does nothing unless the hero has it and it is ready.
    void PlaySpell();
    void PlayExpert();

    const CoolDown& Of(Skill skill) const { return skills_[IndexOf(skill)]; }
    const CoolDown& SpellCoolDown() const { return spell_; }
    const CoolDown& ExpertCoolDown() const { return expert_; }
    std::optional<SpellType> EquippedSpell() const { return curType_; }
    bool HasMastery() const { return masteryLevel_ > 0; }

    void OnCreate() override;
    void Update() override;

private:
    using SkillCoolDowns = std::array<CoolDown, kSkills.size()>;

    void TakeHero();

    Ref<Player> p_;
    SkillCoolDowns skills_;
    SkillCoolDowns benched_;
    CoolDown spell_;
    CoolDown expert_;
    std::optional<SpellType> curType_;
    int masteryLevel_ = 0;
};

}  // namespace ember
