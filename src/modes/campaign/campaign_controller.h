#pragma once

#include <deque>

#include "battle/enemy/enemy_services.h"
#include "battle/fighter/fight.h"
#include "modes/campaign/campaign_level.h"

namespace ember {

class Enemy;

/// Runs a campaign level, or a hero's trial on the first: it opens with a first turn of enemies, keeps the field
/// topped up, sends in bosses and mini bosses as the count of the fallen rises, and declares the win.
class CampaignController final : public Component, public IModeController, public IReinforcements {
public:
    static inline Ref<CampaignController> ins;

    int curLevel = 1;                      ///< Counted from 1.
    HardMode hardMode = HardMode::Normal;  ///< The map's tab.
    float timeWaitToShowPopup = 5;

    CampaignController() { ins = this; }

    // Each prepares its fight and starts it behind the loading overlay.
    void PlayLevel(int level);
    void PlayNextLevel();
    void PlayTrial(HeroType hero);

    /// Reads the level and readies its first turn, so that the fight's load event finds nothing left to build.
    void OnCacheCampaign(int level, GameMode mode = GameMode::CampaignMode);
    /// The part of that which follows the reading. A level with nobody in it is never won.
    void QueueEnemies(const CampaignLevelData& data);

    std::string StageTitle() const override;
    bool IsElite() const override { return Difficulty() == HardMode::Elite; }
    /// A stage is fought in the land the map shows for it; a trial anywhere.
    const Land* HomeLand() const override;
    void Restart() override;
    void StopSpawn() override { StopAllRoutines(); }
    void OnLeftFromPause() override;

    void SpawnMB() override { StartRoutine(SendInAtEndOfFrame(&turnMB_)); }
    void SpawnB() override { StartRoutine(SendInAtEndOfFrame(&turnB_)); }

    void OnCreate() override;

private:
    /// Mini bosses or bosses, who come one at a time.
    struct Turn {
        void (CampaignController::*create)(const EnemyInLevel&);
        std::deque<EnemyInLevel> waiting;
        RoutineHandle arrival;
    };

    void BeginFirstTurn();
    void OnEnemyDied();
    void Win();
    void PostCount() const;
    HardMode Difficulty() const;

    Enemy& TakeEnemy(const EnemyTemp& setup);
    /// Fills the pools with what this level and its heroes can have out at once, so that its steps make nothing.
    void WarmPools(const CampaignLevelData& data) const;
    void SpawnMiniBoss(const EnemyInLevel& entry);
    void SpawnBoss(const EnemyInLevel& entry);
    void SendIn(Turn& turn);
    Routine SpawnEnemy(int count, float delay);
    Routine Arrive(Turn* turn);
    Routine SendInAtEndOfFrame(Turn* turn);

    std::vector<EnemyTemp> turnE_;  ///< Shuffled; the next to come is the last.
    Turn turnMB_{&CampaignController::SpawnMiniBoss};
    Turn turnB_{&CampaignController::SpawnBoss};
    RoutineHandle spawnNormalEnemyCoroutine_;
    int firstTurnSize_ = 0;
    int maxEnemyInLevel_ = 0;
    int enemyDieCount_ = 0;
    int enemyHasNow_ = 0;  ///< Regular enemies revealed, less deaths of every kind: a fallen boss brings one more.
    HeroType triedHero_{};
};

}  // namespace ember
