/*
 * Gives the defense tests shared ways to strike turrets and enemies and to carry a fight to its
 * end. `FightOut` stops at the decision; `Win` goes on until the win is announced and its panel
 * has had time to open.
 */
#pragma once

#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/defense/defense_waves.h"
#include "modes/defense/turret.h"
#include "support/game_test.h"

namespace ember {

class DefenseTest : public GameTest {
protected:
    static DefenseModeController& Controller() { return *DefenseModeController::ins; }
    static std::vector<Ref<Enemy>> Enemies() { return EnemyManager::ins->GetAllEnemy(); }
    static void Slay(Enemy& enemy) { enemy.NormalDamage(enemy.status.maxHealth); }
    static void Hit(Turret& turret, float damage) { turret.TakenDamage(damage, 1, EffectType::None); }

    static void SlayAll() {
        // `Enemies` returns its own list, so deaths can't disturb the loop.
        for (const Ref<Enemy>& enemy : Enemies()) Slay(*enemy);
    }

    /// Calls `kill` at every step until the fight is decided.
    void FightOut(const Action& kill = SlayAll) {
        ASSERT_TRUE(game.WaitFor(
            [&] {
                kill();
                return Fight::ins->IsDecided();
            },
            300));
    }

    void Win() {
        FightOut();
        game.Until(EventID::OnWinDefenseMode, 4);
        game.Wait(0.5f);
    }
};

}  // namespace ember
