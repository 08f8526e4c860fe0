#pragma once

#include <vector>

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

class Ekko_PlayAnimation;
class Effect;

/// Ekko's hit-boxes: every blow adds a stack of his mark.
class Ekko_Attack final : public PlayerAttack {
public:
    /// The share of a blow that a mark bursts for.
    static constexpr float kMarkShare = 0.2f;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// The time sphere. Thrown by Q it flies out, lingers, and flies back to Ekko, striking each enemy once on the way
/// out and once more on the way back. Lobbed by W it strikes nothing and lays the field where it lands.
class Ekko_Skill1 final : public SkillObject {
public:
    static constexpr float moveSpeed = 8, returnSpeed = 15;
    static constexpr float delayTime = 2, timeMove = 0.5f;
    static constexpr float speedW = 5;

    /// A Q sphere, which comes back to `home`.
    void OnInstance(Player& hero, Object& home);
    /// A W sphere, which falls where its arc takes it and lays a field for `owner`.
    void OnInstanceSkill2(Ekko_PlayAnimation& owner);

    bool IsReturning() const { return phase_ == Phase::Back; }

    void Update() override;

private:
    enum class Phase { Out, Linger, Back, Lobbed };

    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    void Linger();
    void Return();
    void Land();
    void Burst() const;

    Phase phase_ = Phase::Out;
    float elapsed_ = 0;
    float baseScale_ = 1;
    Vec2 velocity_{0, 0};
    Ref<Object> home_;
    Ref<Ekko_PlayAnimation> owner_;
    // Compared only, never followed: the enemies already struck on this leg.
    std::vector<const Object*> enemies_;
};

/// The field of W. It appears, arms, and while it is armed slows the enemies that enter; when Ekko steps in, it
/// shields him and stuns all who stand in it, once.
class Ekko_Skill2 final : public Component {
public:
    static constexpr float appearSeconds = 0.25f, armSeconds = 0.35f, activeSeconds = 3, vanishSeconds = 0.35f;
    static constexpr float slowSeconds = 3, slowShare = 0.7f;
    static constexpr float stunSeconds = 2;

    void OnInstance(Ekko_PlayAnimation& owner);
    bool IsArmed() const;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Arm();
    void TakeEkko();

    Ref<Collider> col_;
    Ref<Effect> look_;
    Ref<Ekko_PlayAnimation> owner_;
    std::vector<Ref<Enemy>> enemies_;
    bool isTakeYet_ = false;
};

/// The blast where R sets Ekko down.
class Ekko_Skill4 final : public AreaStrike {};

}  // namespace ember
