#pragma once

#include <variant>

#include "core/pools/pool_key_types.h"
#include "enemies/enemy_controller.h"

namespace ember {

/// A family whose normal attack is one blow of the weapon in its hand, with a lunge behind it.
class MeleeController : public EnemyController {
protected:
    struct Blow {
        EffectType spark;
        std::variant<std::string_view, AudioType> sound;
        float lungeSpeed = 0;
        std::string_view event = EventNames::Start_Attack;
    };

    explicit MeleeController(const Blow& normalBlow);

    void OnAttackEvent(std::string_view event) override;

    /// Sets off forward at `moveOnSkill`, climbing `rise` for each unit. Gravity and the ground end it.
    void Leap(float rise);
    /// Throws an `Enemy_Missle` forward, `degrees` below the horizontal.
    void Throw(EnemyObjType missile, const Object& hand, float degrees);
    /// Leaves an effect on the ground where the enemy is, facing as it does and in proportion to it.
    void ShowOnGround(std::string_view effect);

    Ref<EnemyAttack> normalBox;
    Blow blow;
};

}  // namespace ember
