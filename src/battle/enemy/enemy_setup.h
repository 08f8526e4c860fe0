#pragma once

#include <string>

#include "core/save/save_enums.h"
#include "core/tables/enemy_tables.h"

namespace ember {

/// One entry of a level.
struct EnemyInLevel {
    std::string Id;  ///< A family ("E4"), a mini boss ("MB2") or a boss ("B1").
    int count = 0;
    int exp = 0;
    int levelEnemy = 1;  ///< Scales the table's stats of a regular enemy or mini boss.
    int damage = 0;      ///< A boss's, as is `health`.
    int health = 0;
};

/// What a regular enemy or mini boss is set up from.
struct EnemyTemp {
    EnemyInfor infor;
    EnemyInLevel level;
    HardMode hardMode = HardMode::Normal;  ///< The tab of the mode that sends it in.
};

struct EnemyInDefenseMode {
    EnemyTemp enemy;
    bool isRight = false;  ///< It came from the right edge.
    int startWave = 0;
};

}  // namespace ember
