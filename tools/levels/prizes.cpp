// Everything is paid in the measure of the campaign level that it is about as hard as.

#include <nlohmann/json.hpp>

#include "core/save/new_save.h"
#include "core/tables/tables.h"
#include "levels/curve.h"
#include "levels/generate.h"
#include "levels/plan.h"
#include "modes/defense/defense_data.h"

namespace ember {
namespace {

constexpr double kSpread = 0.15;  // To either side of an amount of coins.
/// For a star below a fight's own, for its own and for one above.
constexpr std::array kStarOdds{0.3, 0.55, 0.15};

/// What an ordinary campaign level pays.
struct Wage {
    // The level may be a fraction, since the ladder and the defense stages look theirs up on a
    // curve.
    Wage(const Plan& plan, double level) : curves_(plan.curves["drops"]), level_(level) {}

    double operator[](std::string_view curve) const { return Curve(curves_[curve]).At(level_); }
    /// Counted from 1.
    int Star(int above = 0) const { return std::clamp(static_cast<int>((*this)["gearStar"]) + above, 1, kGearStars); }

    /// The chance of each star, from the lowest up to the finest that can drop.
    std::vector<double> StarOdds() const {
        // A `gearStar` of 3.4 gives four entries: 0, 0.3, 0.55 and 0.15. At 1 there is no star
        // below, so the clamp adds that chance to the first star: 0.85 and 0.15.
        std::vector<double> odds(Star(1));
        for (int i = 0; i < std::ssize(kStarOdds); ++i) {
            double& chance = odds[Star(i - 1) - 1];
            // Adds instead of assigning because clamped stars can share an entry; the rounding
            // removes the noise of the sum.
            chance = Fraction(chance + kStarOdds[i]);
        }
        return odds;
    }

private:
    Json curves_;
    double level_;
};

TableNode GearRule(int star, int most, double percent) {
    return {{"id", star}, {"minItemDrop", 1}, {"maxItemDrop", most}, {"probalityItemDrop", Whole(percent)}};
}

TableNode Drops(const Plan& plan, int level) {
    const Wage wage(plan, level);
    const LevelShape& shape = plan.ShapeOf(level);
    // Generous pay can push a chance past 100, hence the cap.
    const auto percent = [&](std::string_view curve) { return std::min(wage[curve] * shape.pay, 100.0); };

    TableNode drops{{"level", level},
                    {"minCoinDrop", Tidy(wage["coins"] * shape.pay * (1 - kSpread))},
                    {"maxCoinDrop", Tidy(wage["coins"] * shape.pay * (1 + kSpread))}};
    for (const auto& [field, curve] : {std::pair{"Gem", "gems"}, {"Exp", "cards"}, {"Shard", "shards"}}) {
        const int most = Whole(wage[curve] * shape.pay);
        // Half of the most, rounded up: 5 gives 3 to 5, 1 gives exactly 1, and 0 stays 0.
        drops[fmt::format("min{}Drop", field)] = (most + 1) / 2;
        drops[fmt::format("max{}Drop", field)] = most;
        drops[fmt::format("probality{}Drop", field)] = Whole(percent(fmt::format("{}Percent", curve)));
    }

    // The next star drops more often the nearer it is, and a boss always has it.
    const double nearness = wage["gearStar"] - wage.Star();
    // A `gearStar` of 3.4 is 0.4 of the way to star 4, so a `finerGearPercent` of 20 becomes 8.
    const double finerPercent = shape.hasBoss ? 100 : percent("finerGearPercent") * nearness;
    drops["itemDrops"].push_back(GearRule(wage.Star(), Whole(wage["gearPieces"]), percent("gearPercent")));
    // A chance that rounds to 0 gets no rule at all.
    if (Whole(finerPercent) > 0) drops["itemDrops"].push_back(GearRule(wage.Star(1), 1, finerPercent));
    return drops;
}

TableNode Chests(const Plan& plan, int levelsAhead) {
    const Json chests = plan.curves["chests"]["byStars"];
    TableNode rows;
    for (int stage = 1; stage <= kChestStageCount; ++stage) {
        // A chest is measured by the last level of its stage, moved on by `levelsAhead`.
        const Wage wage(plan, stage * kLevelsPerStage + levelsAhead);
        for (size_t i = 0; i < kChestStars.size(); ++i) {
            // The entries of `byStars` pair up with `kChestStars` by position, and each holds
            // multipliers on the wage.
            const auto amount = [&](std::string_view what) { return Tidy(wage[what] * chests[i].Get<double>(what)); };
            const std::optional<Json> starsAbove = chests[i].Find("gearStarsAbove");
            // Kinds take turns over the chests of a stage, and the next stage starts one kind
            // further. With three kinds, stage 1 gives 2, 0, 1 and stage 2 gives 0, 1, 2.
            const auto kind = static_cast<InvenItemType>((stage + i + 1) % EnumCount<InvenItemType>());
            // `Star` counts from 1 and the catalogue index from 0, hence the minus 1. A chest
            // without `gearStarsAbove` holds no item.
            rows.push_back(
                {{"stageID", stage},
                 {"starValue", kChestStars[i]},
                 {"coinValue", amount("coins")},
                 {"gemValue", amount("gems")},
                 {"expValue", amount("cards")},
                 {"shardValue", amount("shards")},
                 {"itemID", starsAbove ? CatalogueIndex(kind, wage.Star(starsAbove->As<int>()) - 1) : kNoItem}});
        }
    }
    return {{"data", rows}};
}

TableNode Ladder(const Plan& plan) {
    const Json ladder = plan.curves["ladder"];
    // Goes through text because the curves and the output use different JSON types. The fixed part
    // is copied as it stands, and the drops are added to it.
    TableNode table = TableNode::parse(ladder["table"].Dump());
    for (int rung = 1; rung <= BossModeLevelDropItem::kLevels; ++rung)
        table["itemDrops"].push_back(Wage(plan, Curve(ladder["likeLevel"]).At(rung)).StarOdds());
    return table;
}

// The result is a set of parallel arrays in which index 0 is stage 1, so every stage must add to
// each of them.
TableNode DefenseRewards(const Plan& plan) {
    const Json curves = plan.curves["defense"];
    TableNode table;
    for (int stage = 1; stage <= kDefenseStages; ++stage) {
        const auto value = [&](std::string_view curve) { return Curve(curves[curve]).At(stage); };
        // `likeLevel` translates the stage into a campaign level, and `pay` then scales that
        // level's wage.
        const Wage wage(plan, value("likeLevel"));
        const double coins = wage["coins"] * value("pay");
        table["minCoins"].push_back(Tidy(coins * (1 - kSpread)));
        table["maxCoins"].push_back(Tidy(coins * (1 + kSpread)));
        for (const auto& [field, curve] : {std::pair{"Shards", "shards"}, {"Items", "gearPieces"}}) {
            // Half the wage: 6 pieces at a pay of 1 give at most 3 and at least 2.
            const int most = Whole(wage[curve] * value("pay") / 2);
            table[fmt::format("min{}", field)].push_back((most + 1) / 2);
            table[fmt::format("max{}", field)].push_back(most);
        }
        // Taken from the plain wage, so `pay` does not affect it.
        table["rewardInFirstWins"].push_back(Tidy(wage["coins"] * value("firstWinPay")));

        TableNode odds;
        for (const double chance : wage.StarOdds()) odds.push_back({{"probality", chance}});
        table["itemDrops"].push_back({{"items", odds}});
    }
    return table;
}

}  // namespace

void AddPrizes(const Plan& plan, TableFiles& files) {
    for (int level = 1; level <= kLastLevel; ++level)
        files[fmt::format("Drop/Level{}.json", level)] = TableText(Drops(plan, level));
    files["tables/star_chests_normal.json"] = TableText(Chests(plan, 0));
    // Elite chests differ from normal ones in the level they are measured by, and in nothing else.
    files["tables/star_chests_elite.json"] =
        TableText(Chests(plan, plan.curves["chests"].Get<int>("eliteLevelsAhead")));
    files["tables/boss_mode.json"] = TableText(Ladder(plan));
    files["tables/defense_rewards.json"] = TableText(DefenseRewards(plan));
}

}  // namespace ember
