#pragma once

#include <vector>

#include "battle/enemy/enemy_setup.h"

namespace ember {

class Json;
struct Tables;

/// Mini bosses come once this share of a level has fallen, and bosses at this one.
inline constexpr int kMiniBossDivisor = 2;
inline constexpr int kBossDivisor = 4;

/// Who fights in one campaign level, from `Campaign/Level<N>.json`. Normal and elite play the same file.
struct CampaignLevelData {
    int minInGame = 0;  ///< The size of the first turn.
    int maxInGame = 0;
    // The file's entries, by kind and in its order.
    std::vector<EnemyInLevel> regulars;
    std::vector<EnemyInLevel> miniBosses;
    std::vector<EnemyInLevel> bosses;

    int Total() const;
    /// Mini bosses and bosses, who come in besides the regular enemies on the field.
    int Leaders() const;
};

/// Levels count from 1.
bool HasCampaignLevel(int level);
CampaignLevelData LoadCampaignLevel(int level);

/// A level that could never be won is fatal, like any other fault in it.
CampaignLevelData ReadCampaignLevel(const Json& json, const Tables& tables);

}  // namespace ember
