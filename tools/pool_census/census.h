#pragma once

#include <map>
#include <string>

namespace ember {

/// What one fighter had out at once, key by key.
struct FighterPeaks {
    std::map<std::string, int> most;
    /// For a hero, the most for each enemy it had been fighting.
    std::map<std::string, float> perFoe;
    int foes = 0;  ///< For a hero, the most enemies it fought at once.
};

/// For each fighter that can take the field.
using PoolPeaks = std::map<std::string, FighterPeaks>;

/// Plays every enemy, mini boss and boss against a hero who only stands and takes it, until it falls; then every
/// hero through a few levels and against a sandbag; then the turrets of a defense stage. Each run has a random stream
/// of its own, and the busiest of them counts.
PoolPeaks TakePoolCensus(int runs);

/// As `tables/pool_needs.json` holds it.
std::string NeedsJson(const PoolPeaks& peaks);

}  // namespace ember
