/*
 * Breaks one table at a time to see that loading names the right place, then checks the shipped
 * evolve numbers for a drop in strength.
 */
#include <gmock/gmock.h>

#include "core/tables/table_readers.h"
#include "engine/base/assets.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

TEST(Tables, AFaultIsNamedByFileAndField) {
    const struct {
        std::string file, from, to, where;
    } cases[] = {
        {"tables/evolve.json", "50, 60]", "50]", "tables/evolve.json: maxLevel"},
        {"tables/evolve.json", "60]", "600]", "Exp/exp.json: expForLevels"},
        {"tables/heroes/zed.json", "\"ZedShard\"", "\"Exp\"", "zed.json: shardType"},
        {"tables/heroes/zed.json", "\"baseHP\": [", "\"baseHP\": [1, ", "zed.json: baseHP"},
        {"tables/gear.json", "\"starKind\": 1,", "\"starKind\": 2,", "gear.json: items[1]"},
        {"tables/spells.json", "\"Ignite\"", "\"Heal\"", "spells.json: data[1]"},
        {"tables/star_chests_elite.json", "-1", "48", "star_chests_elite.json: data[0].itemID"},
    };
    for (const auto& fault : cases) {
        const TableSource source{[&](const std::string& path) {
            std::string text = ReadAsset(path);
            // Only the first match is replaced. If the text is no longer in the asset, replace
            // throws an error of another type and the case fails.
            if (path == fault.file) text.replace(text.find(fault.from), fault.from.size(), fault.to);
            return Json::Parse(text, path);
        }};
        EXPECT_THAT([&] { LoadTables(source); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(fault.where)));
    }
}

TEST(Tables, EvolvingNeverWeakensAHeroAtItsCap) {
    const PlayerEvolveData& evolve = ShippedTables().evolveData;
    for (const HeroEvolveInfor& hero : evolve.infors) {
        // Level 1 after a step is held against the cap before it. With caps ending in 50, 60, the
        // last pair compares level 1 with level 50.
        for (int step = 0; step + 1 < std::ssize(evolve.maxLevel); ++step) {
            EXPECT_GE(hero.Health(step + 1, 1), hero.Health(step, evolve.maxLevel[step])) << NameOf(hero.type);
            EXPECT_GE(hero.Attack(step + 1, 1), hero.Attack(step, evolve.maxLevel[step])) << NameOf(hero.type);
        }
    }
}

}  // namespace
}  // namespace ember
