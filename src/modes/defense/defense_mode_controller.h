#pragma once

#include "battle/enemy/enemy_services.h"
#include "battle/fighter/fight.h"
#include "core/save/save_enums.h"
#include "modes/defense/defense_data.h"
#include "modes/rewards/rewards.h"

namespace ember {

class DefenseWaves;
class Turret;

/// Runs a defense stage: it raises the three turrets, lets the waves in, and declares the win when the last enemy has
/// fallen. The main turret declares the loss.
class DefenseModeController final : public Component, public IModeController, public IDefenseField {
public:
    static inline Ref<DefenseModeController> ins;

    HardMode mode = HardMode::Normal;  ///< The stage page's tab.
    int curIndex = 0;                  ///< The stage, from 0.
    Rewards rewards;                   ///< Of the last win.

    // Linked by `BuildDefense`.
    Ref<Turret> leftTurret, mainTurret, rightTurret;
    Ref<DefenseWaves> waves;

    DefenseModeController() { ins = this; }

    /// Prepares that stage and starts it behind the loading overlay.
    void PlayStage(int index);
    /// Rolls the stage's enemies, so that the fight's load event finds nothing left to build.
    void CacheEnemyDefenseMode(int index);

    std::string StageTitle() const override;
    bool IsElite() const override { return mode == HardMode::Elite; }
    void Restart() override { PlayStage(curIndex); }
    void StopSpawn() override;

    float TurretX(TurretType turret) const override;
    bool IsTurretDestroyed(TurretType turret) const override;

    void OnCreate() override;

private:
    /// Fills the pools with what the stage's heroes, waves and turrets can have out at once.
    void WarmPools(const DefenseModeLevelData& level) const;
    void OnLoad(GameMode loaded);
    void SetUpTurret(int stage);
    void HideTurret();
    void WinMode();
    /// Records the win and pays for it.
    void Rewarded();
    Turret& TurretOf(TurretType type) const;
};

}  // namespace ember
