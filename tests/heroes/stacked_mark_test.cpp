#include "battle/hero/hero_test.h"
#include "core/pools/player_composite_type.h"

namespace ember {
namespace {

using StackedMark = HeroTest;

/// Ekko's hits and Vayne's arrows share the mark: three stacks, then a burst of the last hit's share.
TEST_F(StackedMark, ThreeStacksShowAndThenBurstForTheirDamage) {
    EnterArena();
    for (const auto& [key, isEkko] :
         {std::pair{PlayerCompositeType::Ekko_DauAn, true}, {PlayerCompositeType::Vayne_DauAn, false}}) {
        SCOPED_TRACE(isEkko ? "Ekko" : "Vayne");
        Enemy& enemy = Dummy(2);
        MakeTough(enemy);
        for (int stack = 1; stack <= 3; ++stack) enemy.marks->AddEkkoOrVayneImprint(40, key, isEkko);
        EXPECT_EQ(enemy.marks->imprint, 3);
        EXPECT_EQ(DamageTaken(enemy), 0) << "the burst waits a moment";

        game.Wait(0.5f);
        EXPECT_EQ(DamageTaken(enemy), 40);
        EXPECT_EQ(enemy.marks->imprint, 0);
        enemy.marks->AddEkkoOrVayneImprint(40, key, isEkko);
        EXPECT_EQ(enemy.marks->imprint, 1) << "a new mark starts after the burst";
    }
}

}  // namespace
}  // namespace ember
