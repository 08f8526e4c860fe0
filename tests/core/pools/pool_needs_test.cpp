#include <gtest/gtest.h>

#include "core/pools/pool_needs.h"

namespace ember {
namespace {

TEST(PoolNeedsTest, AHerosShareGrowsWithTheFoesAndPastTheBusiestFieldMeasuredInProportion) {
    struct Case {
        PoolNeeds::Need need;
        int foes;
        int expected;
    };
    const Case cases[] = {
        {{"DamageTxt", 34, 5, 13}, 3, 15},
        {{"DamageTxt", 34, 4.5f, 13}, 1, 5},  // a part of an object is a whole one
        {{"DamageTxt", 34, 5, 13}, 13, 34},   // the census's busiest field
        {{"DamageTxt", 34, 5, 13}, 26, 68},   // twice its crowd
        {{"DamageTxt", 34, 5, 13}, 0, 34},    // nobody knows how many
        {{"E5_Spear", 3}, 1, 3},              // an enemy's need does not share
        {{"LevelUpTxt", 1, 0.5f, 13}, 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.need.Against(c.foes), c.expected) << c.need.key << " against " << c.foes;
}

}  // namespace
}  // namespace ember
