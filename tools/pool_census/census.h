#pragma once

#include <map>
#include <string>

namespace ember {

/// For each fighter that can take the field, the most objects of each field pool key it had out at once.
using PoolPeaks = std::map<std::string, std::map<std::string, int>>;

/// Plays every enemy, mini boss and boss against a hero who only stands and takes it, until it falls; then every
/// hero through a few levels.
PoolPeaks TakePoolCensus();

/// As `tables/pool_needs.json` holds it.
std::string NeedsJson(const PoolPeaks& peaks);

}  // namespace ember
