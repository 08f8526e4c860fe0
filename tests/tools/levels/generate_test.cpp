/*
 * Generates the campaign's level files from the curves and the tables, and checks them against the
 * committed assets and the rules for who appears when. The generator returns its files as text by
 * path, so nothing is written and a test can feed it altered tables. The curve that the numbers
 * come from is tested by itself at the end.
 */
#include "levels/generate.h"

#include <gmock/gmock.h>

#include <set>

#include "core/tables/tables.h"
#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "levels/curve.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TableFiles GenerateFor(const Tables& tables) { return Generate(ReadCurves(LEVEL_CURVES), tables); }

// Keeps the order of the file, because the tests look for the boss in the last place.
std::vector<std::string> CastOf(const TableFiles& files, int level) {
    const std::string path = fmt::format("Campaign/Level{}.json", level);
    std::vector<std::string> ids;
    for (const Json& entry : Json::Parse(files.at(path), path)["enemies"].Items())
        ids.push_back(entry.Get<std::string>("Id"));
    return ids;
}

TEST(Levels, TheCommittedDataIsWhatTheGeneratorMakes) {
    for (const auto& [path, text] : GenerateFor(ShippedTables())) {
        ASSERT_TRUE(AssetExists(path) && ReadAsset(path) == text)
            << path << " is stale: build the target make_levels (docs/levels.md)";
    }
}

TEST(Levels, EveryStageBringsANewFamilyAnEarlyMiniBossAndABossAndNobodyIsLeftOut) {
    const Tables& tables = ShippedTables();
    const TableFiles files = GenerateFor(tables);
    std::set<std::string> met;
    for (int stage = 0; stage < kStageCount; ++stage) {
        bool hasNewFamily = false, hasEarlyMiniBoss = false;
        for (int nth = 1; nth <= kLevelsPerStage; ++nth) {
            // Levels count from 1 across all stages, so the first of the second stage is
            // kLevelsPerStage + 1.
            const std::vector<std::string> cast = CastOf(files, stage * kLevelsPerStage + nth);
            // Mini-bosses begin with 'M', so they do not pass for a boss here.
            EXPECT_EQ(cast.back().starts_with('B'), nth == kLevelsPerStage) << stage << "-" << nth;
            for (const std::string& id : cast) {
                // The insert stands first so that each id is recorded, whatever its kind; it
                // counts as new only the first time.
                hasNewFamily |= met.insert(id).second && id.starts_with('E');
                hasEarlyMiniBoss |= nth <= 5 && id.starts_with("MB");
            }
        }
        EXPECT_TRUE(hasNewFamily && hasEarlyMiniBoss) << stage;
    }
    for (const EnemyInfor& row : tables.miniBossData.infors) EXPECT_TRUE(met.contains(row.name)) << row.name;
    for (const BossInitInfor& row : tables.bossData.data) EXPECT_TRUE(met.contains(row.bossID)) << row.bossID;
}

TEST(Levels, ANewBossNeedsOnlyItsRowAndANewFamilyAsksForADebut) {
    // A copy, so the shipped tables stay as they are for other tests.
    Tables tables = ShippedTables();
    tables.bossData.data.push_back({.bossID = "B99"});
    EXPECT_EQ(CastOf(GenerateFor(tables), kLastLevel).back(), "B99");

    tables.enemyData.infors.push_back({.name = "E99.1"});
    EXPECT_THAT([&] { GenerateFor(tables); }, ThrowsMessage<FatalError>(HasSubstr("too few debuts")));
}

TEST(Curve, GrowsByRatioOrFromZeroByStepsAndIsFlatPastItsEnds) {
    const Curve curve(Json::Parse("[[0, 0], [2, 10], [4, 1000]]", "curve"));
    // From 0 to 10 the curve goes by equal steps, as a ratio from zero is impossible: halfway is
    // 5. From 10 to 1000 it goes by ratio: halfway is 10 * 10 = 100.
    for (const auto& [x, y] : {std::pair{-1, 0}, {1, 5}, {2, 10}, {3, 100}, {9, 1000}}) EXPECT_EQ(curve.Whole(x), y);
    EXPECT_THROW(Curve(Json::Parse("[[2, 1], [2, 3]]", "curve")), FatalError);
}

}  // namespace
}  // namespace ember
