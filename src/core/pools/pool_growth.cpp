/*
 * Sums the counts of made objects and compares them with an earlier copy.
 */
#include "core/pools/pool_growth.h"

namespace ember {

int PoolGrowth::Total() {
    int total = 0;
    for (const auto& [key, count] : Made()) total += count;
    return total;
}

std::map<TemplateKey, int> PoolGrowth::Since(const std::map<TemplateKey, int>& before) {
    std::map<TemplateKey, int> grown;
    for (const auto& [key, count] : Made()) {
        const auto earlier = before.find(key);
        // A key absent from `before` counts from 0; one with no growth is left out.
        const int added = count - (earlier == before.end() ? 0 : earlier->second);
        if (added > 0) grown.emplace(key, added);
    }
    return grown;
}

}  // namespace ember
