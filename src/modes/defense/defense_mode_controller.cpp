/*
 * Carries a defense stage from the roll of its enemies to the pay for its win. `PlayStage`
 * prepares the fight, the pools and the waves before it posts the load event; once the fight
 * loads, `OnLoad` raises the turrets and begins the waves with what was prepared. Deaths are
 * passed on to the waves, whose `onAllFallen` leads to `WinMode`. The tab in `mode` must be chosen
 * before `PlayStage`, which hands it to the waves.
 */
#include "modes/defense/defense_mode_controller.h"

#include <fmt/core.h>

#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/fight_cast.h"
#include "battle/hud/on_play_manager.h"
#include "core/events/event_bus.h"
#include "core/helpers/game_helper.h"
#include "core/save/game_manager.h"
#include "modes/defense/defense_waves.h"
#include "modes/defense/turret.h"

namespace ember {
namespace {

constexpr float kWinSlowMotion = 0.4f;
constexpr float kWinWait = 2;

}  // namespace

void DefenseModeController::OnCreate() {
    Fight::ins->SetController(GameMode::DefenseMode, *this);
    EnemyManager::ins->defenseField = this;
    waves->onAllFallen.Add(this, &DefenseModeController::WinMode);

    OnEveryFightLoad(*this, [this](GameMode loaded) { OnLoad(loaded); });
    RegisterListener<EventID::OnShowMainMenu>(this, [this] { HideTurret(); });
    RegisterListener<EventID::OnEnemyDie>(this, [this](Enemy& enemy) {
        // Without the check on the mode, a death in another mode would add to the waves' count of
        // the fallen.
        if (Fight::ins->IsOpen() && Fight::ins->Mode() == GameMode::DefenseMode) waves->OnEnemyDie(enemy);
    });
}

void DefenseModeController::PlayStage(int index) {
    CacheEnemyDefenseMode(index);
    // The event counts stages from 1, so index 0 is sent as 1.
    LoadBehindOverlay([index] { PostEvent<EventID::OnLoadNewDefenseMode>(index + 1); });
}

void DefenseModeController::CacheEnemyDefenseMode(int index) {
    Fight::ins->Prepare(GameMode::DefenseMode);
    curIndex = index;
    const DefenseModeLevelData level = LoadDefenseLevel(index);
    WarmPools(level);
    waves->Prepare(RollTurns(level, Rng()), mode);
}

void DefenseModeController::WarmPools(const DefenseModeLevelData& level) const {
    // From every roll the stage allows, so that the next try of it, rolled anew, finds its pools as warm.
    FightCast cast = TeamCast();
    const int mostOnField = MostOnField(level);
    for (const EnemyInWave& wave : level.waves) {
        for (const EnemyInTurn& turn : wave.turns) AddEnemies(cast, MostOfTurn(turn), mostOnField);
    }
    cast.fighters[std::string(kShootingTurrets)] = 1;
    cast.foesAtOnce = mostOnField;
    WarmFight(cast);
}

std::string DefenseModeController::StageTitle() const { return fmt::format("Defense Mode: Stage {}", curIndex + 1); }

void DefenseModeController::StopSpawn() { waves->Stop(); }

void DefenseModeController::OnLoad(GameMode loaded) {
    // The turrets go down on every load, so none stay standing when another mode follows a defense
    // stage.
    HideTurret();
    if (loaded != GameMode::DefenseMode) return StopSpawn();
    SetUpTurret(curIndex);
    waves->Begin();
}

void DefenseModeController::SetUpTurret(int stage) {
    const DefenseTables& tables = ShippedDefenseTables();
    for (const Ref<Turret>& turret : {leftTurret, mainTurret, rightTurret}) {
        // Both side turrets share one row per stage. Each table must have a row for the stage, as
        // the index is used as it comes.
        turret->Config((turret == mainTurret ? tables.mainTurretData : tables.simpleTurretData).data[stage]);
        turret->object.Show();
    }
}

void DefenseModeController::HideTurret() {
    for (const Ref<Turret>& turret : {leftTurret, mainTurret, rightTurret}) turret->object.Hide();
}

void DefenseModeController::WinMode() {
    Fight& fight = *Fight::ins;
    // If `Decide` refuses the win, nothing is recorded or paid.
    if (!fight.Decide(Outcome::Win)) return;
    // Paid before the event goes out, because the victory panel reads `rewards` when it opens.
    Rewarded();
    GameHelper::SlowMotion(fight.Timers(), kWinSlowMotion);
    fight.Timers().Invoke(kWinWait, [] { PostEvent<EventID::OnWinDefenseMode>(); });
}

void DefenseModeController::Rewarded() {
    GameManager& save = *GameManager::ins;
    // A stage has one first win, on whichever tab it comes.
    const bool isFirstWin = curIndex == save.maxDefenseModePass;
    // `isFirstWin` is taken before this moves the mark, as the roll below still needs the old
    // answer. With both marks at 3, an elite win of index 3 moves both to 4, and a later normal
    // win of it is no first win.
    if (isFirstWin) save.SetMaxDefenseModePass(curIndex + 1);
    if (mode == HardMode::Elite && curIndex == save.maxDefenseModeElitePass)
        save.SetMaxDefenseModeElitePass(curIndex + 1);

    rewards = ShippedDefenseTables().rewardData.Roll(curIndex, mode, isFirstWin, Rng());
    rewards.Grant(save);
}

Turret& DefenseModeController::TurretOf(TurretType type) const {
    return *(type == TurretType::Left ? leftTurret : type == TurretType::Right ? rightTurret : mainTurret);
}

float DefenseModeController::TurretX(TurretType turret) const { return TurretOf(turret).object.Position().x; }

bool DefenseModeController::IsTurretDestroyed(TurretType turret) const { return TurretOf(turret).isDestroy; }

}  // namespace ember
