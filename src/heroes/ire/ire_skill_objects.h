#pragma once

#include <vector>

#include "battle/hero/skill_object.h"

namespace ember {

/// One of E's blades standing in the ground, harmless; or, once both are down, the thread between them, which
/// stuns what it cuts and marks it.
class Ire_Blade final : public SkillObject {
public:
    static constexpr float kLength = 10;  ///< Of the thread at scale one.
    static constexpr float kStunSeconds = 2;
    static constexpr float kCutFrom = 0.04f, kCutTo = 0.2f, kCutFade = 0.3f;

    /// A blade comes up out of the ground and waits.
    void OnInstanceBlade();
    /// The thread cuts, for that hero.
    void OnInstanceMiddle(Player& hero);

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// W's wave: it travels `distance` in `timeMove`, striking each enemy once, rests and vanishes.
class Ire_Skil2 final : public SkillObject {
public:
    float distance = 5, timeMove = 0.5f, timeIdle = 0.3f;
    static constexpr float kVanish = 0.25f;

    void OnInstance(Player& hero) override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;

    Tween tween;
    std::vector<const Enemy*> enemies;  // Only compared, never followed.
};

/// R's field. Its opening strikes and marks every enemy it meets; then, for `timeActive`, those inside deal less.
class Ire_Ult final : public SkillObject {
public:
    static constexpr float kOpening = 0.3f, kClosing = 0.4f;
    static constexpr float kAbate = 0.3f;  ///< The share of damage that an enemy inside loses.
    static constexpr std::string_view kAbateKind = "Ire_Ult";
    float timeActive = 4;  ///< Of the phase that weakens.

    void OnInstance(Player& hero) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;

    Tween tween;
    bool isFirstAttack = false;
};

}  // namespace ember
