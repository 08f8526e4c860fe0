/*
 * Checks the campaign's rules as plain functions, without a running fight: which level files are
 * refused and with what message, what a win drops, and how a roll becomes a coin multiplier. Real
 * rows come from the shipped tables, and ranges are narrowed to one value where a roll must be
 * predictable.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "modes/campaign/campaign_drops.h"
#include "modes/campaign/campaign_level.h"

namespace ember {
namespace {

TEST(CampaignLevel, OneThatCannotBeWonIsRefusedByName) {
    // A copy of its own, so that the bare row for B1 stays out of the tables other tests read.
    Tables tables = ShippedTables();
    tables.bossData.data.push_back({.bossID = "B1"});
    // Bosses are due after a quarter of all deaths and mini bosses after half, so enough others
    // must be there to die first. With 2 regulars and 4 mini bosses, half of six is 3 and the
    // level is stuck; two bosses more make it 4 of eight, which 2 regulars and 2 bosses can
    // supply. Ten bosses behind 2 regulars fail too, since a quarter of twelve is 3.
    const struct {
        int regulars, miniBosses, bosses;
        std::string from, to;
        std::string fault;  // Empty for a sound level.
    } cases[] = {
        {3, 1, 1, "", "", ""},
        {2, 3, 0, "", "", ""},
        {2, 4, 0, "", "", "first mini boss"},
        {2, 4, 2, "", "", ""},
        {2, 0, 10, "", "", "first boss"},
        {1, 0, 0, "", "", "maxInGame"},
        {3, 1, 1, "\"minInGame\": 1", "\"minInGame\": 0", "minInGame"},
        {3, 1, 1, "\"isHasBoss\": true", "\"isHasBoss\": false", "isHasBoss"},
        {3, 1, 1, "\"isHasMiniBoss\": true", "\"isHasMiniBoss\": false", "isHasMiniBoss"},
        {3, 1, 1, "MB1", "MB77", "enemies[1].Id"},
        {3, 1, 1, "\"E1\"", "\"X1\"", "enemies[0].Id"},
    };
    for (const auto& level : cases) {
        std::string text = fmt::format(
            R"({{"isHasMiniBoss": true, "isHasBoss": true, "minInGame": 1, "maxInGame": 2, "enemies": [
                {{"Id": "E1", "count": {}, "exp": 1, "levelEnemy": 1}},
                {{"Id": "MB1", "count": {}, "exp": 1, "levelEnemy": 1}},
                {{"Id": "B1", "count": {}, "exp": 1, "damage": 1, "health": 1}}]}})",
            level.regulars, level.miniBosses, level.bosses);
        // Only the first match is replaced, and it must exist: with npos as the position, replace
        // throws std::out_of_range.
        text.replace(text.find(level.from), level.from.size(), level.to);
        const auto read = [&] { ReadCampaignLevel(Json::Parse(text, "Level3.json"), tables); };
        if (level.fault.empty()) {
            EXPECT_NO_THROW(read()) << text;
        } else {
            // The message has to begin with the file name given to Parse and name the faulty
            // field, entries being counted from 0.
            EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(
                                  testing::AllOf(testing::StartsWith("Level3.json"), testing::HasSubstr(level.fault))));
        }
    }
}

TEST(CampaignDrops, EliteDoublesTheCoinsAndAFirstClearAddsACard) {
    // Equal bounds fix the coins at 100, so the doubled amount can be checked exactly. The
    // replay's single tile is that of the coins.
    const DropCampaignData drops{.coins{100, 100}, .gems{5, 5, 0}, .expCards{0, 0}, .shards{0, 0}};
    Random random;
    const Rewards replay = RollDrops(drops, HardMode::Normal, false, random);
    EXPECT_EQ(replay.Coins(), 100);
    EXPECT_EQ(replay.Tiles().size(), 1u);

    const Rewards first = RollDrops(drops, HardMode::Elite, true, random);
    EXPECT_EQ(first.Coins(), 200);
    EXPECT_EQ(first.NoticeCount(), 1);
}

TEST(CampaignDrops, GearOfOneTierSharesThreeTiles) {
    const DropRule never{0, 0, 0};
    Random random;
    // Forty pieces of tier 2 leave hardly a chance that one of the three icons is missing. The
    // fourth tile is for the coins, which add nothing to the notice count.
    const Rewards rewards = RollDrops({{1, 1}, never, never, never, {{2, {40, 40}}}}, HardMode::Normal, false, random);
    const std::vector<DropItem> tiles = rewards.Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    const auto& gear = ShippedTables().itemData.items;
    // Compared as sets because the order of the gear tiles is left open. The three rows for one
    // tier lie 16 apart: 1, 17 and 33.
    EXPECT_EQ((std::set{tiles[1].icon, tiles[2].icon, tiles[3].icon}),
              (std::set{gear[1].icon, gear[17].icon, gear[33].icon}));
    EXPECT_EQ(rewards.NoticeCount(), 40);
}

TEST(CampaignDrops, TheCoinOfferStepsAtItsMarks) {
    // A mark belongs to the step above it: 0.099 still gives 1, while 0.1 gives 2, and 0.8 gives
    // 3.
    for (const auto& [roll, times] : {std::pair{0.099f, 1}, {0.1f, 2}, {0.799f, 2}, {0.8f, 3}, {0.95f, 4}}) {
        EXPECT_EQ(CoinMultiplier(roll), times) << roll;
    }
}

}  // namespace
}  // namespace ember
