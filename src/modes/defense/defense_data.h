#pragma once

#include <string>
#include <vector>

#include "battle/enemy/enemy_setup.h"
#include "modes/rewards/rewards.h"

// The stages' files and the rules that read them (docs/defense.md). A `stage` is an index, from 0.

namespace ember {

class Json;

inline constexpr int kDefenseStages = 10;
inline constexpr int kWavesInStage = 5;
inline constexpr int kTurnsInWave = 3;

/// One turn before it is rolled: some leaders, then some followers.
struct EnemyInTurn {
    std::vector<std::string> mbDanDau;
    int minDD = 0, maxDD = 0;
    std::vector<std::string> enemySau;
    int minS = 0, maxS = 0;
    int exp = 0;
};

struct EnemyInWave {
    std::vector<EnemyInTurn> turns;
};

/// Who comes in one stage. Normal and elite play the same file.
struct DefenseModeLevelData {
    std::vector<EnemyInWave> waves;
};

/// One entry for each enemy, in the order of their coming.
using RolledTurn = std::vector<EnemyInLevel>;

DefenseModeLevelData LoadDefenseLevel(int stage);
/// Every turn of the stage, in the order of play.
std::vector<RolledTurn> RollTurns(const DefenseModeLevelData& level, Random& random);
/// Every enemy a turn can roll, each as often as it could come.
RolledTurn MostOfTurn(const EnemyInTurn& turn);

struct TurretInfor {
    int health = 0;
    int damage = 0;
};

/// One kind of turret, by stage.
struct TurretData {
    std::vector<TurretInfor> data;
};

/// What the stages pay; every list goes by stage.
struct DefenseReward {
    std::vector<int> minCoins, maxCoins;
    std::vector<int> minShards, maxShards;
    std::vector<int> minItems, maxItems;
    std::vector<int> rewardInFirstWins;
    std::vector<BossModeLevelDropItem> itemDrops;

    /// Coins, shards and gear, after the first win's coins if it is one.
    Rewards Roll(int stage, HardMode mode, bool isFirstWin, Random& random) const;
};

struct DefenseTables {
    TurretData simpleTurretData, mainTurretData;
    DefenseReward rewardData;
};

/// Read on the first call.
const DefenseTables& ShippedDefenseTables();

/// The main turret grows grander with the stages.
std::string MainTurretSkin(int stage);

/// Stages won in order on that tab, which is also the index of the next to win.
int DefenseStagesPassed(const GameManager& save, HardMode mode);

}  // namespace ember
