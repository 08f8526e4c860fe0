#pragma once

#include "battle/enemy/enemy.h"
#include "core/tables/enemy_tables.h"

namespace ember {

struct EnemyInLevel;

/// A boss's fighter. Hits only take its health, which the HUD shows: it knows no crowd control and no spell.
class Boss final : public Enemy {
public:
    /// Starts with that boss's row of the table.
    explicit Boss(std::string_view bossID);
    explicit Boss(BaseBossData bossData);

    BaseBossData data;

    /// For a campaign level or a trial. A level that has not been passed yet gives half the experience.
    void Config(const EnemyInLevel& entry, bool isLevelPassed);
    /// For boss mode, with the share of its health that earlier fights have left. Puts it on the roster.
    void ConfigBoss(const BaseBossData& scaled, float healthPercent);

    void Dead() override;
    void UpdateHealthbar() override;

    void AbateDamage(float, float) override {}
    void AbateSpeed(float, float) override {}
    void Stun(float) override {}
    void KnockBack(float, float) override {}
    void ThrownAway(float) override {}
    void KeepAway(float) override {}
    void IceStun(float) override {}
    void GetHit() override {}
    void AddIgnite() override {}
    void AddExhaust() override {}

private:
    void BeginFight(float health, float healthShare, float damage, float tableSpeed);
};

}  // namespace ember
