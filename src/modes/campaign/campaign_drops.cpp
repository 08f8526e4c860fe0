/*
 * Reads a level's drop rules and rolls them into rewards. Ranges and gear tiers are checked while
 * reading, so RollDrops uses the rules as they are. All chance comes from the Random or the roll
 * the caller passes in.
 */
#include "modes/campaign/campaign_drops.h"

#include <fmt/core.h>

#include "core/tables/item_tables.h"
#include "engine/base/json.h"
#include "engine/base/random.h"

namespace ember {
namespace {

constexpr int kEliteCoinFactor = 2;
/// A roll at or above each of these raises the multiplier by one.
constexpr std::array kMultiplierMarks{0.1f, 0.8f, 0.95f};

/// Reads `min<What>Drop`, `max<What>Drop` and, unless it always drops, `probality<What>Drop`.
DropRule ReadRule(const Json& json, std::string_view what, bool isCertain = false) {
    const auto field = [&](std::string_view prefix) { return json[fmt::format("{}{}Drop", prefix, what)]; };
    DropRule rule{field("min").As<int>(), field("max").As<int>()};
    if (rule.min < 0 || rule.min > rule.max) field("min").Fail("expected 0 up to the maximum");
    if (!isCertain) rule.percent = field("probality").As<float>();
    return rule;
}

// An empty result means the drop failed, which differs from a drop of 0 where the minimum is 0. A
// percent of 25 becomes a chance of 0.25, and the amount is drawn only after it succeeds.
std::optional<int> Roll(const DropRule& rule, Random& random) {
    if (!random.Chance(rule.percent / 100)) return std::nullopt;
    return random.Between(rule.min, rule.max);
}

}  // namespace

DropCampaignData LoadCampaignDrops(int level) {
    const Json json = Json::Load(fmt::format("Drop/Level{}.json", level));
    DropCampaignData drops{ReadRule(json, "Coin", /*isCertain=*/true), ReadRule(json, "Gem"), ReadRule(json, "Exp"),
                           ReadRule(json, "Shard")};
    for (const Json& item : json["itemDrops"].Items()) {
        const int id = item.Get<int>("id");
        if (id < 1 || id > kGearStars) item["id"].Fail("there is no such tier of gear");
        drops.itemDrops.push_back({id, ReadRule(item, "Item")});
    }
    return drops;
}

Rewards RollDrops(const DropCampaignData& drops, HardMode mode, bool isFirstClear, Random& random) {
    Rewards rewards;
    rewards.AddCoins(Roll(drops.coins, random).value_or(0) * (mode == HardMode::Elite ? kEliteCoinFactor : 1));
    if (const auto gems = Roll(drops.gems, random)) rewards.AddGems(*gems);
    if (const auto cards = Roll(drops.expCards, random))
        rewards.AddOtherItem(OtherItemType::Exp, *cards + isFirstClear);
    if (const auto shards = Roll(drops.shards, random)) rewards.AddOtherItem(OtherItemType::RandomShard, *shards);
    for (const ItemDropInfor& rule : drops.itemDrops) {
        // The number of pieces is rolled once, and each piece is then drawn separately. The file's
        // tiers start at 1 and the gear's at 0, hence the id - 1.
        for (int picks = Roll(rule.picks, random).value_or(0); picks > 0; --picks) {
            rewards.AddRandomGear(rule.id - 1, random);
        }
    }
    return rewards;
}

int CoinMultiplier(float roll) {
    // A roll of 0.85 reaches the marks 0.1 and 0.8, which gives 1 + 2 = 3. Below 0.1 the result is
    // 1, and from 0.95 up it is 4.
    return 1 + static_cast<int>(std::ranges::count_if(kMultiplierMarks, [=](float mark) { return roll >= mark; }));
}

}  // namespace ember
