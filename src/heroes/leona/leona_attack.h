#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// Leona's hit-boxes: a skill leaves her mark, and a normal attack spends it for more damage.
class Leona_Attack final : public PlayerAttack {
public:
    static constexpr float kMarkFactor = 1.2f;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// A burst of sunlight that marks all it hits: the end of the guard.
class Leona_Exp : public AreaStrike {
private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// The burst that R calls down. It finds its own place: the nearest enemy, or else the middle of the field.
class Leona_Ultimate final : public Leona_Exp {
public:
    void OnInstance(Player& hero) override;
};

}  // namespace ember
