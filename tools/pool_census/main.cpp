// Measures what each fighter takes from the field pools, and prints it as the table the game warms its fights from:
//
//     SDL_VIDEODRIVER=offscreen build/release/bin/pool_census > assets/tables/pool_needs.json

#include <fmt/core.h>

#include "engine/base/fatal.h"
#include "pool_census/census.h"

namespace {

/// One run's peaks swing by half from one random stream to the next; the busiest of a few is steadier.
constexpr int kRuns = 4;

}  // namespace

int main() {
    using namespace ember;
    return ExitStatusOf("pool_census", [] { fmt::print("{}", NeedsJson(TakePoolCensus(kRuns))); });
}
