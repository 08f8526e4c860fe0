/*
 * Derives the enemy families from the tables, names the boss of each stage and keeps families
 * taking turns. A `Rota` holds pointers, so the list of families it was fed from must outlive it
 * and must not be reallocated.
 */
#include "levels/cast.h"

#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"

namespace ember {

static constexpr float kFarRange = 3;

std::vector<Family> FamiliesInOrder(const Json& order, const Tables& tables) {
    std::vector<Family> families;
    for (const EnemyInfor& row : tables.enemyData.infors) {
        const std::string id = row.Family();
        // Several rows can share a family; the first one decides whether it fights from afar.
        if (std::ranges::count(families, id, &Family::id) > 0) continue;
        // The first character gives way to "MB", so "E07" would become "MB07".
        const std::string miniBoss = "MB" + id.substr(1);
        families.push_back(
            {id, tables.miniBossData.Family(miniBoss).empty() ? "" : miniBoss, row.maxRangeNormalAttack > kFarRange});
    }
    if (families.empty()) Fatal("the tables hold no enemies");

    const auto named = order.As<std::vector<std::string>>();
    // Unnamed families all map to the end of `named`, and the stable sort leaves them in table
    // order.
    std::ranges::stable_sort(families, {}, [&](const Family& family) { return std::ranges::find(named, family.id); });
    return families;
}

std::string BossOfStage(int stage, const Tables& tables) {
    const std::vector<BossInitInfor>& bosses = tables.bossData.data;
    if (bosses.empty()) Fatal("the tables hold no boss");
    // With three bosses, stage 4 gets the one at index 1, unless it is the last stage.
    return stage == kStageCount - 1 ? bosses.back().bossID : bosses[stage % bosses.size()].bossID;
}

const Family& Rota::Next(const std::function<bool(const Family&)>& suits) {
    if (queue_.empty()) Fatal("a level calls for an enemy that no debut has brought in yet");
    auto next = std::ranges::find_if(queue_, [&](const Family* family) { return suits(*family); });
    if (next == queue_.end()) next = queue_.begin();
    // Moves the chosen one to the back and keeps the order of the rest: taking B from A, B, C
    // leaves A, C, B.
    std::rotate(next, std::next(next), queue_.end());
    return *queue_.back();
}

}  // namespace ember
