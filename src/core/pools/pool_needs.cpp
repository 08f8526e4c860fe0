/*
 * Turns the measured needs of each fighter into warm pools before a fight. `Read` checks the table
 * and refuses bad entries, `Against` scales each need to the number of enemies, and
 * `WarmFieldPools` adds up the needs of the whole cast by key before it fills the pools. The
 * bounds set through `BoundFieldPool` are read only during that filling, so they must be set
 * before it.
 */
#include "core/pools/pool_needs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"

namespace ember {
namespace {

// The census sees one run of each fighter; another run may be busier.
constexpr float kHeadroom = 1.5f;
// A hero's members that hold, key by key, its share for each enemy on the field, and the most enemies it faced.
constexpr std::string_view kPerFoe = "perFoe", kFoes = "foes";

/// Set by `BoundFieldPool`.
std::map<std::string, int, std::less<>>& Bounds() {
    static std::map<std::string, int, std::less<>> bounds;
    return bounds;
}

void Fill(std::string_view name, int count) {
    // The enumerations are tried in turn and the first match wins, so a name must not occur in two
    // of them. A name in none does nothing here, which is why `Read` rejects such keys.
    if (const auto key = ParseEnum<EffectType>(name)) return EffectPooler::ins->Fill(*key, count);
    if (const auto key = ParseEnum<EnemyObjType>(name)) return EnemyObjPooler::ins->Fill(*key, count);
    if (const auto key = ParseEnum<PlayerCompositeType>(name)) return PlayerObjPooler::ins->Fill(*key, count);
}

void CheckShares(const Json& perFoe, const Json& needs) {
    for (const auto& [name, share] : perFoe.Members()) {
        // `Read` looks shares up by the names of the counts, so a share without a count would
        // otherwise be dropped unnoticed.
        if (!needs.Has(name)) share.Fail("this key has no count beside it");
        if (share.As<float>() <= 0) share.Fail("expected more than 0");
    }
}

}  // namespace

bool IsFieldPoolKey(std::string_view name) {
    return ParseEnum<EffectType>(name) || ParseEnum<EnemyObjType>(name) || ParseEnum<PlayerCompositeType>(name);
}

const PoolNeeds& PoolNeeds::Shipped() {
    static const PoolNeeds needs = Read("tables/pool_needs.json");
    return needs;
}

PoolNeeds PoolNeeds::Read(const std::string& assetPath) {
    PoolNeeds read;
    for (const auto& [fighter, needs] : Json::Load(assetPath).Members()) {
        std::vector<Need>& list = read.needs_[fighter];
        const std::optional<Json> perFoe = needs.Find(kPerFoe);
        const int foes = needs.Get(kFoes, 0);
        // `Against` divides by this number whenever there is a share, so it must not be 0.
        if (perFoe && foes < 1) needs.Fail("a fighter with shares for each enemy needs the most \"foes\" it faced");
        for (const auto& [name, count] : needs.Members()) {
            if (name == kPerFoe || name == kFoes) continue;
            if (!IsFieldPoolKey(name)) needs[name].Fail("no field pool has this key");
            if (count.As<int>() < 1) needs[name].Fail("expected at least 1");
            list.push_back({name, count.As<int>(), perFoe ? perFoe->Get(name, 0.f) : 0, foes});
        }
        if (perFoe) CheckShares(*perFoe, needs);
    }
    return read;
}

const std::vector<PoolNeeds::Need>& PoolNeeds::Of(const std::string& fighter) const {
    const auto found = needs_.find(fighter);
    // The census warms its own fights from this file too, so a newcomer's first line is written by hand.
    if (found == needs_.end()) {
        Fatal(
            "The pool census has not measured {0}: give it a line such as \"{0}\": {{\"DamageTxt\": 1}} in "
            "tables/pool_needs.json, then run pool_census",
            fighter);
    }
    return found->second;
}

int PoolNeeds::Need::Against(int foes) const {
    if (perFoe == 0 || foes == 0) return count;
    // The count grows only beyond the enemies measured, and the share caps it. With a count of 10,
    // a share of 3 and 5 enemies measured, 3 enemies need min(10, 9) = 9 and 10 enemies need
    // min(20, 30) = 20.
    const auto busiest = static_cast<float>(count) * std::max(1.f, static_cast<float>(foes) / foesMeasured);
    return static_cast<int>(std::ceil(std::min(busiest, perFoe * static_cast<float>(foes))));
}

void WarmFieldPools(const FightCast& cast) {
    std::map<std::string, int> wanted;
    for (const auto& [fighter, onField] : cast.fighters) {
        for (const PoolNeeds::Need& need : PoolNeeds::Shipped().Of(fighter))
            wanted[need.key] += need.Against(cast.foesAtOnce) * onField;
    }
    for (const auto& [key, count] : wanted) {
        const int warmed = static_cast<int>(std::ceil(count * kHeadroom));
        const auto bound = Bounds().find(key);
        // The bound applies after the headroom: 3 wanted become 4.5, rounded up to 5, and a bound
        // of 4 makes that 4.
        Fill(key, bound == Bounds().end() ? warmed : std::min(warmed, bound->second));
    }
}

void BoundFieldPool(std::string key, int most) { Bounds()[std::move(key)] = most; }

}  // namespace ember
